// brindlecove-drive: the game with no window, played by one command a line from standard input.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "tools/drive/driver.h"
#include "tools/drive/interpreter.h"

namespace brindlecove {
namespace {

ShotSize parseSize(const std::string& text) {
    constexpr int largest = 8192;
    // Without an x, this is the length of the text. For "960" it is 3, and the min below keeps the
    // second substr from starting at 4, which would throw out_of_range.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const ShotSize size{Value(text.substr(0, cross)).toInt(1, largest, 0),
                        Value(text.substr(std::min(cross + 1, text.size()))).toInt(1, largest, 0)};
    // Zero lies outside the accepted 1 to 8192, so it can mark a side that was not usable.
    if (size.width == 0 || size.height == 0) throw std::runtime_error("--size: " + text + " is not like 960x540");
    return size;
}

int run(int argc, char** argv) {
    CLI::App app("Plays Brindlecove with no window, on virtual time. See docs/driver.md.", "brindlecove-drive");
    VirtualDeviceOptions options;
    std::string size = "960x540";
    addGameOptions(app, options.locations);
    app.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    app.add_option("--size", size, "Of shots")->type_name("WxH")->capture_default_str();
    app.add_flag("--deny-storage", options.denyStorage, "Refuse the storage permission");
    if (!parseCommandLine(app, argc, argv)) return 0;

    // Parsed before the driver exists, so a bad size ends the run before a game starts.
    const ShotSize shotSize = parseSize(size);
    Driver driver(options);
    // Runs until the input ends, even after failed commands or a quit. endl flushes each answer,
    // so a program on the other end of a pipe can read it before sending its next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << interpret(driver, line, shotSize) << std::endl;
    return 0;
}

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
    return brindlecove::reportingErrors("brindlecove-drive", brindlecove::run, argc, argv);
}
