// brindlecove-bake: turns SVG, translations and sound recipes into a module's art, or shows what they look like.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/services/whole_file.h"
#include "tools/bake/look.h"

// The try covers the whole body, so an exception derived from std::exception ends as one message
// on the error stream and a failing exit code.
int main(int argc, char** argv) try {
    using namespace brindlecove;
    // The options below are bound to these variables and fill them during parsing, so they must be
    // declared first.
    bake::Sources sources;
    bake::Sheet sheet{.font = BUNDLED_FONT};
    std::filesystem::path out;

    CLI::App app("Bakes Brindlecove's art; docs/art.md has the conventions.");
    app.require_subcommand(1);
    CLI::App* art = app.add_subcommand("art", "Bake a module's art");
    CLI::App* look = app.add_subcommand("look", "Paint views and classes into a PNG");
    // Both commands share these options and variables; just one command can be given.
    for (CLI::App* command : {art, look}) {
        command->add_option("--art", sources.folders, "Art folders, the module's own first")->required();
        command->add_option("--po", sources.po, "The folder of translations");
        command->add_option("--cache", sources.cache, "Where rendered pictures are kept");
        command->add_option("--out", out, "The file to write")->required();
    }
    art->add_option("--sound-suffix", sources.soundSuffix, "Make the sounds, with this after their names");
    look->add_option("--shot", sheet.shots, "VIEW or CLASS, then ,NAME=FRAME as often as needed")->required();
    look->add_option("--language", sheet.language, "The key of the texts' language");
    look->add_flag("--hits", sheet.outlineHits, "Outline what takes presses");
    // Returns from main by itself on a bad command line, and also after printing help.
    CLI11_PARSE(app, argc, argv);

    setenv("TJ_OPTIMIZE", "1", 1);  // the JPEG library's only switch for fitted code tables
    if (look->parsed()) {
        // out is bound for both commands, so look has to be handed its value here.
        sheet.out = out;
        // For art, baking and encoding are finished before the output file is touched.
        bake::look(sources, sheet);
    } else if (!writeWholeFile(out, bake::bakeArt(sources).encode())) {
        throw std::runtime_error("cannot write " + out.string());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
