// What only level 5 has: the sliding-block puzzle, its boards' hollows, the four stars and the ending.
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

using Sounds = std::vector<std::string>;

class Level5 : public GameTest {
protected:
    void SetUp() override {
        playLevel(5);
        player.rest();
    }

    void enter(const std::string& room, const std::string& closeUp) {
        player.goTo(room);
        player.make({closeUp});
        sounds();
    }

    Player player{*this, 5};
};

class Level5Sleigh : public Level5 {
protected:
    static constexpr std::string_view start = "..####P#.######.######.X";

    void SetUp() override {
        Level5::SetUp();
        enter("main1", "zoom31");
    }

    static std::string cell(int number) { return "sleighPuzzle.i" + std::to_string(number); }

    void pick(int first, int second) {
        click(cell(first));
        click(cell(second));
    }

    /// A picked cell reads as `*`.
    std::string board() {
        constexpr std::string_view signs = ".#PX";
        std::string faces;
        for (int number = 1; number <= 24; ++number) {
            faces +=
                frame(cell(number) + ".m") == 2 ? '*' : signs.at(static_cast<std::size_t>(frame(cell(number)) - 1));
        }
        return faces;
    }

    void bringBesideExit() {
        const std::pair<int, int> moves[] = {{8, 2},   {7, 8},   {8, 9},   {14, 8},  {15, 14}, {9, 15},
                                             {15, 16}, {21, 15}, {22, 21}, {16, 22}, {22, 23}};
        for (const auto& [first, second] : moves) {
            pick(first, second);
            wait(1150ms);
        }
    }
};

TEST_F(Level5Sleigh, RefusesAllButNeighboursWithAGap) {
    // The same cell, two blocks, piece and block, a diagonal, a jump, and three that end on the exit.
    const std::pair<int, int> refused[] = {{7, 7}, {3, 4}, {7, 8}, {7, 2}, {7, 9}, {7, 24}, {18, 24}, {23, 24}};
    for (const auto& [first, second] : refused) {
        pick(first, second);
        EXPECT_EQ(board(), start) << first << " to " << second;
        wait(150ms);
    }

    // Cell 7 follows cell 6, but in another row.
    pick(7, 1);
    wait(1150ms);
    const std::string before = board();
    pick(6, 7);
    EXPECT_EQ(board(), before);
}

TEST_F(Level5Sleigh, TheExitCannotBePickedFirst) {
    click(cell(24));
    EXPECT_EQ(board(), start);
    EXPECT_EQ(sounds(), Sounds{"change_5"});
}

TEST_F(Level5Sleigh, CellsGlideDeafToPicksAndThenExchangeFaces) {
    const Point gap = clip(cell(9)).toStage()(Point{});
    const Point block = clip(cell(8)).toStage()(Point{});
    pick(9, 8);
    sounds();

    wait(700ms);
    EXPECT_EQ(clip(cell(8)).toStage()(Point{}), gap);
    EXPECT_EQ(clip(cell(9)).toStage()(Point{}), block);
    click(cell(3));
    EXPECT_EQ(sounds(), Sounds{});

    wait(450ms);
    EXPECT_EQ(clip(cell(8)).toStage()(Point{}), block);
    EXPECT_EQ(board(), "..####P.#######.######.X");
}

TEST_F(Level5Sleigh, AWinningMoveThatIsLeftIsDroppedWithTheBoard) {
    bringBesideExit();
    pick(23, 24);
    wait(300ms);
    enter("main1", "zoom31");

    EXPECT_FALSE(flag("swap_solved1"));
    EXPECT_EQ(board(), start);
}

TEST_F(Level5Sleigh, TheChestOpensOnceWhereverItIsFirstSeenAfterTheWin) {
    bringBesideExit();
    pick(23, 24);
    wait(1150ms);
    EXPECT_TRUE(flag("swap_solved1"));
    EXPECT_FALSE(shown("skip") || shown("video1"));

    click("downbtn");
    EXPECT_TRUE(locked());
    player.rest();
    EXPECT_EQ(view(), "main1");
    EXPECT_TRUE(flag("box_opend3"));

    click("zoom32");
    EXPECT_TRUE(reachable("lighter.oc"));
}

TEST_F(Level5Sleigh, TheSkipLeadsToTheChestEvenIfTheViewIsLeft) {
    click("skip");
    click("downbtn");
    player.rest();

    EXPECT_EQ(view(), "zoom32");
    EXPECT_TRUE(reachable("lighter.oc"));
}

TEST_F(Level5, TheStraightPipesShareTwoHollowsAndTheBentOneHasItsOwn) {
    player.playUntil("smoke_taken3");
    enter("main1", "zoom14");

    player.make({"drag", "6", "pinkAnim.i3"});
    player.make({"drag", "8", "pinkAnim.i1"});
    EXPECT_TRUE(player.holds(6) && player.holds(8));

    player.make({"drag", "6", "pinkAnim.i2"});
    player.make({"drag", "7", "pinkAnim.i2"});
    EXPECT_TRUE(flag("dinkhit2") && player.holds(7));
    EXPECT_FALSE(flag("dinkhit1"));
}

TEST_F(Level5, TheStarChestWaitsForTheFourthStar) {
    player.playUntil("goldenkey_taken1");
    enter("main3", "zoom29");
    EXPECT_FALSE(shown("hint4"));
    click("starChest.N1", 3);
    click("starChest.N2", 2);
    click("starChest.N3");
    EXPECT_FALSE(flag("num7_Corrected"));

    enter("main3", "zoom27");
    enter("main3", "zoom29");
    EXPECT_TRUE(shown("hint4"));
}

TEST_F(Level5, TheLighterIsRefusedBeforeTheCrackers) {
    player.playUntil("firecrackers_taken1");
    enter("main3", "zoom33");
    player.make({"drag", "22", "PAnim.f"});

    EXPECT_TRUE(player.holds(22));
    EXPECT_EQ(frame("PAnim"), 1);
}

TEST_F(Level5, AGameCutOffJustBeforeTheScoreHasItsEndingAgain) {
    player.playUntil("i21_Hit");
    drag(player.slotOf(22), "PAnim.f");
    waitForView("zoom34");
    waitUntil([this] { return frame("fireworks") == 82; }, "the last rocket");
    EXPECT_TRUE(locked());
    game().deactivate();

    launch();
    openLevel(5);
    click("continuebtn");
    waitForView("zoom34");
    EXPECT_LT(frame("fireworks"), 82);
    waitForView("cong");
    EXPECT_TRUE(reachable("next_level"));
}

}  // namespace
}  // namespace brindlecove
