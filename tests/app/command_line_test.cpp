/*
 * Starts the built game as a child process that can reach no display, then checks its exit code
 * and what it printed. A request for the version succeeds even so. A start that cannot go on ends
 * with code 1 and a single line on the error output that contains the cause.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/process.h"

namespace brindlecove {
namespace {

Process startWithoutDisplay(const std::vector<std::string>& options) {
    std::vector<std::string> command{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                                     builtProgram("brindlecove")};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
}

TEST(CommandLine, TellsItsVersionWithoutADisplay) {
    Process game = startWithoutDisplay({"--version"});
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.output(), "Brindlecove 1.0\n");
}

TEST(CommandLine, WhatKeepsTheGameFromStartingIsNamedInOneLine) {
    const TempFolder folder;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no display"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"--data-dir"}, "--data-dir"},
        {{"--settings", folder / "absent.toml"}, "absent.toml"},
        {{"--settings", folder.write("torn.toml", "\n[http")}, "torn.toml:2"},
        {{"--settings", folder.write("key.toml", "modules.public_key = 'abc'")}, "modules.public_key"},
        {{"--settings", folder.write("zero.toml", "http.stall_seconds = 0")}, "http.stall_seconds"},
    };
    for (const auto& [options, cause] : cases) {
        Process game = startWithoutDisplay(options);
        EXPECT_EQ(game.finish(), 1) << cause;
        EXPECT_NE(game.errors().find(cause), std::string::npos) << game.errors();
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

}  // namespace
}  // namespace brindlecove
