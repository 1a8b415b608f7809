/*
 * Runs the built drive program as a process, feeds it a script of commands on standard input and
 * checks the JSON it prints, one line for each command. Answers are therefore matched to commands
 * by index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/whole_file.h"
#include "tests/support/process.h"

namespace brindlecove {
namespace {

using Json = nlohmann::json;

class DriveProgram : public testing::Test {
protected:
    // Expects exit code 0 and as many answers as commands. The resize pads a short list with null
    // values, so that a test indexing it fails on the content instead of reading past the end.
    std::vector<Json> answersTo(const std::vector<std::string>& commands) {
        std::string input;
        for (const std::string& command : commands) input += command + "\n";
        Process drive({builtProgram("brindlecove-drive"), "--data-dir", folder / "data", "--shared-dir",
                       folder / "shared", "--size", "200x100"},
                      input);
        EXPECT_EQ(drive.finish(), 0) << drive.errors();
        std::vector<Json> answers;
        std::istringstream output(drive.output());
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        EXPECT_EQ(answers.size(), commands.size());
        answers.resize(commands.size());
        return answers;
    }

    TempFolder folder;
};

TEST_F(DriveProgram, PlaysLooksAndQuits) {
    // The space in the name checks that the command takes the rest of its line as the path.
    const std::string shot = folder / "a shot.png";
    const auto answers = answersTo({"wait 20000", "targets", "click Titlecontinue34", "state", "clip exit_panel",
                                    "shot " + shot, "quit", "click Titlecontinue5"});

    const Json& targets = answers[1].at("targets");
    const auto start = std::ranges::find_if(
        targets, [](const Json& target) { return target.at("path").get<std::string>().ends_with("Titlecontinue34"); });
    // Stops the test here, as the lines below dereference the iterator.
    ASSERT_NE(start, targets.end());
    EXPECT_EQ(start->at("hand"), true);
    EXPECT_GE(start->at("h"), 48);
    EXPECT_EQ(answers[3], R"({"ok":true, "screen":"lang", "ssst":0, "totalCoins":0, "languge":"english",
                              "sounds":[], "opened":[], "events":[]})"_json);
    EXPECT_EQ(answers[4].at("shown"), false);
    // In a PNG the first chunk's type follows 8 bytes of signature and 4 of length. Width and
    // height come next, big-endian: C8 is 200 and 64 is 100, the size asked for above. The
    // explicit length keeps the zero bytes in the string.
    EXPECT_EQ(readWholeFile(shot).value().substr(12, 12), std::string("IHDR\0\0\0\xC8\0\0\0\x64", 12));
    EXPECT_EQ(answers[7], R"({"ok":false, "error":"the game has quit", "quit":true})"_json);
}

TEST_F(DriveProgram, AnswersEveryBadLineWithAnError) {
    // The lone byte FF is not valid UTF-8, yet its answer must still parse as JSON.
    const std::vector<std::string> commands{"",         "dance",         "wait",      "wait -1",   "wait 1e99",
                                            "wait 1 2", "click nothing", "click 1,x", "drag 1,1",  "network maybe",
                                            "back now", "shot /",        "clip \xFF", "clock soon"};
    const auto answers = answersTo(commands);
    for (std::size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(answers[i].at("ok"), false) << commands[i];
}

}  // namespace
}  // namespace brindlecove
