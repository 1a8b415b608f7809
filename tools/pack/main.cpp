// brindlecove-pack: joins baked art and, if there is any, compiled code into NAME.mod.
#include <filesystem>
#include <iostream>

#include "platform/modules/module_file.h"
#include "platform/services/whole_file.h"

int main(int argc, char** argv) {
    using namespace brindlecove;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: brindlecove-pack NAME.mod ART [CODE]\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path out = argv[1];
    const auto art = readWholeFile(argv[2]);
    // Without CODE this holds an empty string, not an empty optional, so the test below fails only
    // for a file that could not be read.
    const auto code = argc == 4 ? readWholeFile(argv[3]) : std::string();
    // Nothing is written unless both inputs were read. The module takes its name from the output
    // path: out/harbour.mod is packed as "harbour".
    if (art && code && writeWholeFile(out, ModuleFile{.name = out.stem(), .code = *code, .art = *art}.encode())) {
        return EXIT_SUCCESS;
    }
    std::cerr << "cannot pack " << out << '\n';
    return EXIT_FAILURE;
}
