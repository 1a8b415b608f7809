// What only level 5 has: its start screen's click, wheels that stop at their last face, the sliding-block puzzle, its
// boards' hollows, the chain, the four stars and the ending.
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

using Sounds = std::vector<std::string>;

// Each test starts with level 5 in play and at rest. Sounds gather until they are asked for, so
// enter and restart fetch and drop them; a later check then sees just what followed.
class Level5 : public GameTest {
protected:
    void SetUp() override {
        playLevel(5);
        player.rest();
    }

    // The room is reached by whatever ways it takes, then one click opens the close-up and play
    // rests, so the test begins with nothing moving.
    void enter(const std::string& room, const std::string& closeUp) {
        player.goTo(room);
        player.make({closeUp});
        sounds();
    }

    /// Continues a game that has these keys and holds items of these kinds.
    void resumeWith(const std::string& keys, const std::vector<int>& kinds) {
        // The keys are bare JSON members with no braces and no closing comma. Kinds {13, 20} add
        // "inven1": [true, true, 13, "i13"] and "inven2": [true, true, 20, "i20"]: slots count
        // from 1 without a gap, because Player::slotNumber stops at the first one missing.
        std::string record = R"("saved": "saved", )" + keys;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::string kind = std::to_string(kinds[i]);
            record += ", \"inven" + std::to_string(i + 1) + "\": [true, true, " + kind + ", \"i" + kind + "\"]";
        }
        kill();
        writeSave(R"({"Game5": {)" + record + "}}", "File1to20.conf");
        playLevel(5);
        player.rest();
    }

    // Stops at the start screen, unlike playLevel, so that a test can look at its buttons and
    // press them itself.
    void restart() {
        game().deactivate();
        launch();
        openLevel(5);
        sounds();
    }

    // Built before SetUp has run; this works because the constructor merely keeps the reference
    // and reads the walkthrough.
    Player player{*this, 5};
};

TEST_F(Level5, OnlyAStepBeyondTheHallKeepsAGameAndTheStartScreenClicksThoughEffectsAreOff) {
    click("btnMute");
    restart();
    EXPECT_FALSE(shown("continuebtn"));

    playLevel(5);
    // This step to zoom2 is what makes the later restarts offer Continue. It adds no sound, since
    // effects are muted; the one sound expected is the start screen's.
    player.make({"zoom2"});
    EXPECT_EQ(sounds(), Sounds{"arrowsnd_5"});

    // A second press while Continue waits does nothing.
    restart();
    click("continuebtn", 2);
    wait(190ms);
    EXPECT_EQ(view(), "start");
    waitForView("zoom2");
    click("downbtn");
    EXPECT_EQ(sounds(), Sounds{"arrowsnd_5"});

    // The pop-up's Continue is silent and does not wait.
    restart();
    click("playbtn");
    click("sharedPopup.btnContinue");
    EXPECT_EQ(view(), "game");
    EXPECT_EQ(sounds(), Sounds{"arrowsnd_5"});
}

TEST_F(Level5, WheelsStopAtTheirLastFaceAndOpenNothingBeforeTheClue) {
    enter("main1", "zoom1");
    click("snowmanDrawer.N1", 3);
    click("snowmanDrawer.N2");
    EXPECT_FALSE(flag("num1_Corrected"));
    // Three taps took the wheel from frame 1 to 4. Two more would make 6 but end at 5, and the tap
    // after that still sounds though the face stays.
    click("snowmanDrawer.N1", 2);
    sounds();
    click("snowmanDrawer.N1");
    EXPECT_EQ(frame("snowmanDrawer.N1"), 5);
    EXPECT_EQ(sounds(), Sounds{"change_5"});

    player.goTo("main4");
    enter("main1", "zoom1");
    EXPECT_EQ(frame("snowmanDrawer.N1"), 1);
    EXPECT_TRUE(shown("hint11"));

    // The third wheel's answer is its first face, so once it has been turned only a new look can open the lock.
    player.playUntil("Clue_saw2");
    enter("main1", "zoom3");
    const auto dialAllButTheThird = [this] {
        // Pairs of wheel and taps. A wheel tapped n times shows face n + 1, so a lock just entered
        // ends at 2 5 1 2 4 3 5. Taps add to what a wheel shows, hence the fresh look before the
        // second try.
        for (const auto& [wheel, taps] : {std::pair{1, 1}, {2, 4}, {4, 1}, {5, 3}, {6, 2}, {7, 4}})
            click("weatherLock.N" + std::to_string(wheel), taps);
    };
    click("weatherLock.N3");
    dialAllButTheThird();
    EXPECT_FALSE(flag("num2_Corrected"));

    enter("main1", "zoom3");
    dialAllButTheThird();
    EXPECT_TRUE(flag("num2_Corrected"));
    // The hint and item 2 have to be gone at once, before any wait; the change to zoom4 comes by
    // itself during the rest.
    EXPECT_FALSE(shown("hint10") || player.holds(2));
    player.rest();
    EXPECT_EQ(view(), "zoom4");
}

TEST_F(Level5, TheChainStaysUntilItsKeyIsTakenAndNoItemIsExaminedFromAnother) {
    // With the key recorded as taken, the saved chain, item 13, is dropped on loading. Finding 20
    // and 23 also proves that the slots have closed up, as the search for an item ends at an empty
    // slot.
    resumeWith(R"("labelname": "main2", "pendentkey_taken1": true)", {13, 20, 23});
    EXPECT_FALSE(player.holds(13));
    EXPECT_TRUE(player.holds(20) && player.holds(23));

    resumeWith(R"("labelname": "main2", "puzzle_solvd2": true)", {13, 20});
    // Hovering names the item. Off the slots the text empties, but its field stays shown.
    game().move(player.slotOf(13));
    EXPECT_EQ(text("txtObject"), "Chain");
    game().move("480,300");
    EXPECT_EQ(text("txtObject"), "");
    EXPECT_TRUE(shown("txtObject"));

    player.make({"item", "13"});
    EXPECT_EQ(view(), "iner4");
    const std::string cards = player.slotOf(20);
    const Rect home = clip(cards).bounds();
    // Dropping another item on the open locket must neither change the view nor leave the item
    // lying there, so its bounds are compared with those from before the drag.
    drag(cards, "locket.oc");
    EXPECT_EQ(view(), "iner4");
    EXPECT_EQ(clip(cards).bounds(), home);

    player.make({"locket.oc"});
    click("closeBtn");
    EXPECT_EQ(view(), "main2");
    EXPECT_TRUE(player.holds(20) && player.holds(23));
    EXPECT_FALSE(player.holds(13));
}

class Level5Sleigh : public Level5 {
protected:
    // Cells 1 to 24 in four rows of six: the piece P on 7, the exit X on 24, gaps on 1, 2, 9, 16
    // and 23.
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
        // Frames 1 to 4 of a cell stand for gap, block, piece and exit, in the order of these
        // signs; any other frame makes at() throw.
        constexpr std::string_view signs = ".#PX";
        std::string faces;
        for (int number = 1; number <= 24; ++number) {
            faces +=
                frame(cell(number) + ".m") == 2 ? '*' : signs.at(static_cast<std::size_t>(frame(cell(number)) - 1));
        }
        return faces;
    }

    // Blocks on 8, 15 and 22 are shifted aside so that the piece can go 7, 8, 9, 15, 16, 22, 23.
    // For instance {8, 2} lifts the block off 8, and {7, 8} moves the piece there. Each wait
    // outlasts the glide, during which picks are ignored.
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
        // The start layout has no `*` in it, so a refusal must also let go of the cell picked
        // first.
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
    // The press is still heard, although nothing gets picked.
    EXPECT_EQ(sounds(), Sounds{"change_5"});
}

TEST_F(Level5Sleigh, CellsGlideDeafToPicksAndThenExchangeFaces) {
    const Point gap = clip(cell(9)).toStage()(Point{});
    const Point block = clip(cell(8)).toStage()(Point{});
    pick(9, 8);
    sounds();

    wait(700ms);
    // By 700 ms the two cells stand in each other's places; by 1150 ms they are back home with
    // their faces exchanged. A cell's number thus goes on naming the same spot on the board.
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
    // Well short of the glide's end, so the win has not been recorded when the board is left.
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

    // No wait comes between this click and the check: the chest was opened in main1 and must not
    // open a second time here.
    click("zoom32");
    EXPECT_TRUE(reachable("lighter.oc"));
}

TEST_F(Level5Sleigh, TheVideoChangesNothingAndTheSkipLeadsToTheChestEvenIfTheViewIsLeft) {
    click("video1");
    click("yes_btn");
    EXPECT_EQ(opened(), std::vector<std::string>{"https://www.example.com/brindlecove/video/5/1"});
    EXPECT_EQ(view(), "zoom31");
    EXPECT_FALSE(flag("swap_solved1"));

    click("skip");
    // The view is left directly after the skip, and the level must still arrive at zoom32 by
    // itself.
    click("downbtn");
    player.rest();

    EXPECT_EQ(view(), "zoom32");
    EXPECT_TRUE(reachable("lighter.oc"));
}

TEST_F(Level5, TheStraightPipesShareTwoHollowsAndAFullBoardOpensOnlyInSight) {
    player.playUntil("smoke_taken3");
    enter("main1", "zoom14");

    // Pipe 6 does not fit i3, nor 8 i1, so both stay held. Pipes 6 and 7 each fit i1 and i2, but a
    // filled hollow takes no second pipe: 7 is refused at i2 and then goes into i1.
    player.make({"drag", "6", "pinkAnim.i3"});
    player.make({"drag", "8", "pinkAnim.i1"});
    EXPECT_TRUE(player.holds(6) && player.holds(8));

    player.make({"drag", "6", "pinkAnim.i2"});
    player.make({"drag", "7", "pinkAnim.i2"});
    EXPECT_TRUE(flag("dinkhit2") && player.holds(7));
    EXPECT_FALSE(flag("dinkhit1"));

    player.make({"drag", "7", "pinkAnim.i1"});
    // A bare drag rather than make, which would rest and let the board open before it can be left.
    drag(player.slotOf(8), "pinkAnim.i3");
    EXPECT_TRUE(flag("dinksolved1"));
    click("downbtn");
    player.rest();
    EXPECT_EQ(sounds(), Sounds{"arrowsnd_5"});

    enter("main1", "zoom14");
    EXPECT_EQ(frame("pinkAnim"), 33);
    EXPECT_TRUE(reachable("pinkAnim.oc"));
}

TEST_F(Level5, TheStarChestWaitsForTheFourthStar) {
    player.playUntil("goldenkey_taken1");
    enter("main3", "zoom29");
    EXPECT_FALSE(shown("hint4"));
    click("starChest.N1", 3);
    click("starChest.N2", 2);
    click("starChest.N3");
    EXPECT_FALSE(flag("num7_Corrected"));

    // A look at zoom27 brings out the hint that was absent on the first visit.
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

TEST_F(Level5, AGameCutOffDuringTheLightingOrJustBeforeTheScoreHasItsEndingAgain) {
    player.playUntil("i21_Hit");
    drag(player.slotOf(22), "PAnim.f");
    // Half a second in, the lighting is still running and input is locked; the game is cut off
    // here, and Continue must lead on to zoom34.
    wait(500ms);
    EXPECT_EQ(view(), "zoom33");
    EXPECT_TRUE(locked());
    game().deactivate();

    launch();
    openLevel(5);
    click("continuebtn");
    waitForView("zoom34");
    waitUntil([this] { return frame("fireworks") == 82; }, "the last rocket");
    EXPECT_TRUE(locked());
    game().deactivate();

    launch();
    openLevel(5);
    click("continuebtn");
    waitForView("zoom34");
    // The fireworks begin again rather than resume at their last rocket, and from there run on to
    // the score.
    EXPECT_LT(frame("fireworks"), 82);
    waitForView("cong");
    EXPECT_TRUE(reachable("next_level"));
}

}  // namespace
}  // namespace brindlecove
