/*
 * Registers the shared options, parses the arguments and turns exceptions into an exit status. The
 * order matters: addGameOptions ties each option to a path in the caller's Locations, and parsing
 * writes through those ties, so the paths are final only once parseCommandLine has returned true.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/services/lifecycle.h"

namespace brindlecove {

void addGameOptions(CLI::App& app, Locations& locations) {
    const auto addPath = [&app](const char* option, const char* type, std::filesystem::path& path, const char* help) {
        // Holds a reference to the caller's path, so the Locations must outlive the parse. An
        // option that isn't given leaves its default alone.
        const auto store = [&path](const std::string& value) { path = value; };
        app.add_option_function<std::string>(option, store, help)->type_name(type);
    };
    addPath("--data-dir", "DIR", locations.dataDir, "Where saves are kept (default: $XDG_DATA_HOME/brindlecove)");
    addPath("--shared-dir", "DIR", locations.sharedDir,
            "Where the backup is kept (default: $XDG_DATA_HOME/brindlecove-shared)");
    addPath("--settings", "FILE", locations.settingsFile, "A TOML file whose keys override the package's settings");
    app.set_version_flag("--version", "Brindlecove " + std::string(appVersion));
}

bool parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answer) {
        // CLI11 reports --help and --version by throwing; exit prints the answer. A real parse
        // error is not a Success and passes on to the caller.
        app.exit(answer);
        return false;
    }
}

int reportingErrors(const char* program, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace brindlecove
