/*
 * Works out where the game's folders are from the location of the running program and the user's
 * environment.
 */
#include "platform/services/locations.h"

#include <cstdlib>

namespace brindlecove {
namespace {

std::filesystem::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path dataHome() {
    // The XDG rules say to ignore a relative path.
    const std::filesystem::path folder = pathFromEnvironment("XDG_DATA_HOME");
    return folder.is_absolute() ? folder : pathFromEnvironment("HOME") / ".local/share";
}

}  // namespace

Locations Locations::standard() {
    // Two steps up drop the program's name and its folder: /opt/game/bin/game gives /opt/game.
    // Throws std::filesystem::filesystem_error when the link cannot be read.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {.packageDir = prefix / "share/brindlecove",
            .dataDir = dataHome() / "brindlecove",
            .sharedDir = dataHome() / "brindlecove-shared"};
}

}  // namespace brindlecove
