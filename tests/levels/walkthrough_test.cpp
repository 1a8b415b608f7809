// No level has a dead end: its walkthrough finishes it, whatever has happened before.
#include <filesystem>
#include <map>
#include <set>

#include "platform/services/whole_file.h"
#include "tests/levels/player.h"
#include "tests/levels/random_play.h"
#include "tests/support/mutation.h"

namespace brindlecove {
namespace {

std::vector<int> levels() {
    std::vector<int> found;
    for (int level = 1; level <= 5; ++level) {
        if (std::filesystem::exists(LEVELS_DIR "/level" + std::to_string(level) + "/walkthrough.txt"))
            found.push_back(level);
    }
    return found;
}

class Level : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { playLevel(GetParam()); }

    Player player{*this, GetParam()};
};

TEST_P(Level, IsFinishedFromANewGame) {
    player.playToEnd();

    const std::string name = "Game" + std::to_string(GetParam());
    EXPECT_TRUE((*saved()->get("completed").as<SharedRecord>())->get(name).toBool());
    EXPECT_TRUE((*saved("File1to20.conf")->get(name).as<SharedRecord>())->empty());
    EXPECT_GT(std::stoi(text("score")), 1000);
    EXPECT_TRUE(reachable("next_level"));
}

TEST_P(Level, LosesNothingByARestartAfterEveryStep) {
    for (player.rest(); !player.finished();) {
        player.playStep();
        if (player.finished()) break;
        const std::string due = player.nextStep().line;
        game().deactivate();
        launch();
        playLevel(GetParam());
        ASSERT_EQ(player.nextStep().line, due);
        player.rest();
    }
}

// A player may leave a view at any frame in which it takes input, even while something in it still moves. Whatever
// comes of that motion must then be kept, so each step is played again with a leave at each such frame.
TEST_P(Level, KeepsAllThatAMotionRecordsWhenItsViewIsLeftBeforeItEnds) {
    constexpr Duration frame = Duration(1s) / Stage::normalTickRate;
    constexpr int quiet = 30;
    std::map<std::filesystem::path, std::string> files;
    const auto restart = [&] {
        for (const auto& [file, bytes] : files) folder.write(file, bytes);
        launch();
        playLevel(GetParam());
        player.rest();
    };
    const auto flagsSet = [&] {
        std::set<std::string> set;
        for (const auto& [key, value] : *record()) {
            if (value == Value(true)) set.insert(key);
        }
        return set;
    };

    int leaves = 0;
    for (player.rest(); !player.finished();) {
        game().deactivate();
        files.clear();
        for (const auto& file : std::filesystem::directory_iterator(dataDir())) {
            files[file.path()] = readWholeFile(file.path()).value_or("");
        }
        const auto step = player.nextStep();
        for (std::size_t made = 1; made <= step.moves.size(); ++made) {
            restart();
            player.beginStep(made);
            // The frames after the move in which a player could leave while something moves, and what is recorded
            // once all has come to rest. Should play move on to another view by itself, only what stands until then
            // counts: what that view records as it is entered, a player who has left does not see.
            const std::string here = view();
            std::vector<int> free;
            std::set<std::string> kept = flagsSet();
            bool stayed = true;
            for (int at = 1, moved = 0; at - moved < quiet; ++at) {
                wait(frame);
                stayed = stayed && view() == here;
                if (stayed) kept = flagsSet();
                if (locked() || player.moving()) moved = at;
                if (!locked() && player.moving()) free.push_back(at);
            }
            player.rest();
            if (stayed) kept = flagsSet();
            for (const int at : free) {
                restart();
                player.beginStep(made);
                for (int waited = 0; waited < at; ++waited) wait(frame);
                const std::string from = view();
                if (!player.leaveView()) continue;
                ++leaves;
                player.rest();
                // What ends the level needs nothing more recorded.
                if (player.finished()) continue;
                const auto left = flagsSet();
                for (const std::string& flag : kept) {
                    EXPECT_TRUE(left.contains(flag)) << "'" << step.line << "', left " << at << " frames after move "
                                                     << made << " in " << from << ": " << flag << " is lost";
                }
            }
        }
        restart();
        player.playStep();
    }
    EXPECT_GT(leaves, 0);
}

INSTANTIATE_TEST_SUITE_P(Each, Level, testing::ValuesIn(levels()), testing::PrintToStringParamName());

class RandomlyPlayedLevel : public GameTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(RandomlyPlayedLevel, CanStillBeFinished) {
    const auto [level, seed] = GetParam();
    Player player(*this, level);
    RandomPlay random(*this, seed);
    playLevel(level);
    player.rest();

    // Random play alone would never get far, so it breaks into the walkthrough all along its way.
    for (int round = 0; round < 40 && !player.finished(); ++round) {
        player.beginStep(random.below(player.nextStep().moves.size() + 2));
        random.burst(12);
        player.resume();
        if (!player.finished()) player.playStep();
    }
    player.playToEnd();
}

INSTANTIATE_TEST_SUITE_P(Each, RandomlyPlayedLevel,
                         testing::Combine(testing::ValuesIn(levels()), testing::Range(1U, seedCount() + 1)),
                         [](const auto& test) {
                             return std::to_string(std::get<0>(test.param)) + "_seed" +
                                    std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace brindlecove
