/*
 * Composes a node tree for each class in the library, then has the kiln fire the pictures ordered
 * on the way, and makes the sounds last.
 */
#include "tools/bake/bake.h"

#include "tools/bake/composer.h"
#include "tools/bake/sounds.h"

namespace brindlecove::bake {

Art bakeArt(const Sources& sources) {
    const Library library(sources.folders);
    const Catalogue catalogue(sources.po);
    Kiln kiln(sources.cache);
    Composer composer(library, catalogue, kiln);

    Art art;
    for (const auto& [name, element] : library.classes()) art.classes[name] = composer.compose(element, name);
    kiln.fire(art);

    if (sources.soundSuffix.empty()) return art;
    for (const auto& folder : sources.folders) {
        for (const auto& recipe : filesIn(folder, ".sox")) {
            const std::string name = recipe.stem().string() + sources.soundSuffix;
            // Folders run from the module's own to the most shared, so the first recipe of a name
            // wins.
            if (!art.sounds.contains(name)) art.sounds[name] = makeSound(recipe);
        }
    }
    return art;
}

}  // namespace brindlecove::bake
