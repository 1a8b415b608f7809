// No level has a dead end: its walkthrough finishes it, whatever has happened before.
#include <filesystem>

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
