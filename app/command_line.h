// What the game and its tools share on the command line.
#pragma once

#include "platform/services/locations.h"

namespace CLI {
class App;
}

namespace brindlecove {

/// --data-dir, --shared-dir, --settings and --version.
void addGameOptions(CLI::App& app, Locations& locations);

/// Returns false when it has answered --help or --version and nothing is left to do. Throws on a bad option.
bool parseCommandLine(CLI::App& app, int argc, char** argv);

/// Runs a program, turning whatever it throws into one line on standard error and a non-zero exit status.
int reportingErrors(const char* program, int (*run)(int, char**), int argc, char** argv);

}  // namespace brindlecove
