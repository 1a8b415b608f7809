// The game: the shell, on a desktop.

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "platform/desktop/desktop.h"
#include "shell/shell.h"

namespace brindlecove {
namespace {

int run(int argc, char** argv) {
    CLI::App app("A point-and-click escape-room game.", "brindlecove");
    // The defaults come first, and parsing replaces just those that the player names.
    Locations locations = Locations::standard();
    addGameOptions(app, locations);
    if (!parseCommandLine(app, argc, argv)) return 0;

    // Built after parsing, when the paths are final. The shell is declared after the desktop whose
    // device it uses, so it is destroyed first.
    Desktop desktop(locations);
    Shell shell(desktop.device());
    desktop.run();
    return 0;
}

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
    return brindlecove::reportingErrors("brindlecove", brindlecove::run, argc, argv);
}
