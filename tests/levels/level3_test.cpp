/*
 * Plays level 3 at the moments where an item, a clue or an ending could be lost or counted twice.
 * Most tests skip the walk to the scene: they write a view, some items and some flags into the
 * saved record, start the game anew and let it build the scene from that. The player then makes
 * whole moves, while direct clicks, drags and short waits serve where a test has to act before an
 * animation is over. The outcome is read from frames, flags and held items. The test of the locks
 * instead takes its moves from the level's walkthrough.
 */
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

// These numbers are the kinds stored in the inventory and asked for with holds(). Moves spell them
// as text, so "5" in an item move is the grater and has to be changed along with the constant.
constexpr int mat = 1;
constexpr int grater = 5;
constexpr int candle = 6;
constexpr int message = 19;
constexpr int key = 20;

class Level3 : public GameTest {
protected:
    /// Continues a game that was saved in this view, holding these items.
    void resumeIn(const std::string& view, std::initializer_list<int> items, std::initializer_list<const char*> flags) {
        playLevel(3);
        player.rest();
        // The record must be filled before the game is deactivated and launched again, since the
        // new game reads its view, items and flags from it.
        record()->set("labelname", view);
        for (const char* each : flags) record()->set(each, true);
        // Slots are numbered from 1 in the order given: for kinds 5 and 6, inven1 gets 5 with "i5"
        // and inven2 gets 6 with "i6".
        for (int slot = 0; const int kind : items) {
            record()->set("inven" + std::to_string(++slot), Value::List{true, true, kind, "i" + std::to_string(kind)});
        }
        game().deactivate();
        launch();
        playLevel(3);
        player.rest();
    }

    Player player{*this, 3};
};

TEST_F(Level3, NoLockOpensBeforeItsClueIsFound) {
    playLevel(3);
    player.rest();
    int locks = 0;
    // Naming the walkthrough in the loop keeps it alive while its steps are read; taking the steps
    // straight from the temporary could leave the loop with a dangling range.
    for (const Walkthrough solution = Walkthrough::of(3); const auto& step : solution.steps) {
        // Steps that find clues are passed over, so the locks get their right moves with no clue
        // known. A step must name at least one flag, because front() needs one.
        if (!step.flags.front().starts_with("puzzlesolved")) continue;
        player.goTo(step.room);
        for (const auto& move : step.moves) player.make(move);
        EXPECT_FALSE(flag(step.flags.front())) << step.line;
        ++locks;
    }
    // Without this count the test would pass even if no step matched the prefix and no lock were
    // tried.
    EXPECT_EQ(locks, 9);
    for (const char* help : {"hint8", "skip", "video1"}) EXPECT_FALSE(shown(help)) << help;
}

TEST_F(Level3, TheVaseBreaksFromTheRoomButTakesTheMatOnlyCloseUp) {
    resumeIn("main1", {mat}, {"stick_taken2"});
    player.make({"fhit"});
    player.make({"flohit"});
    player.make({"drag", "1", "waterhit"});
    // On frame 35 the vase is broken but has no mat. The same drag takes it to 90 once zoom1 is
    // open.
    EXPECT_EQ(frame("flower_mc"), 35);
    EXPECT_TRUE(player.holds(mat));

    player.make({"zoom1"});
    player.make({"drag", "1", "waterhit"});
    EXPECT_EQ(frame("flower_mc"), 90);
    EXPECT_FALSE(shown("hint1"));
}

TEST_F(Level3, TheScreenIsCutBeforeItIsMagnifiedAndThenReplays) {
    resumeIn("zoom7", {4, 7}, {});
    // Item 7 comes too early here and must leave the screen on frame 1; it works only after item
    // 4.
    player.make({"drag", "7", "screen_mc"});
    EXPECT_EQ(frame("screen_mc"), 1);
    player.make({"drag", "4", "screen_mc"});
    player.make({"drag", "7", "screen_mc"});

    click("cut1");
    EXPECT_EQ(frame("screen_mc"), 24);
    click("downbtn");
    // Leaving in mid-cut puts the screen on 35 in the room, while a new close-up starts from 18,
    // where it can be cut again.
    EXPECT_EQ(frame("screen_mc"), 35);
    click("zoom7");
    EXPECT_EQ(frame("screen_mc"), 18);
}

TEST_F(Level3, TheGraterOnlyBorrowsTheCandle) {
    resumeIn("main3", {grater, candle}, {});
    player.make({"item", "6"});
    EXPECT_EQ(view(), "main3") << "there is nothing to light it with yet";

    player.make({"item", "5"});
    // The slot is looked up while the candle still lies in it, because the grating hides it.
    const std::string slot = player.slotOf(candle);
    drag(slot, "cutter_mc");
    // The waits use >= because a frame may pass between two looks. The candle is still away at 40
    // and back by 42.
    waitUntil([this] { return frame("cutter_mc") >= 40; }, "the grating");
    EXPECT_FALSE(shown(slot));
    waitUntil([this] { return frame("cutter_mc") >= 42; }, "the candle's return");
    EXPECT_TRUE(shown(slot));
}

TEST_F(Level3, TheCandleComesBackFromAGraterThatIsLeftEarly) {
    resumeIn("main3", {grater, candle}, {});
    player.make({"item", "5"});
    const std::string slot = player.slotOf(candle);
    drag(slot, "cutter_mc");
    wait(200ms);
    EXPECT_FALSE(shown(slot));
    click("closeBtn");
    EXPECT_EQ(view(), "main3");
    EXPECT_TRUE(shown(slot));

    player.make({"item", "5"});
    // A grating cut short counts as done: the grater reopens on its last state and does not borrow
    // the candle again.
    EXPECT_EQ(frame("cutter_mc"), 59);
    EXPECT_FALSE(shown("hint3"));
    EXPECT_TRUE(shown(slot));
}

TEST_F(Level3, TheGraterDoesNotBringBackACandleThatIsUsedUp) {
    resumeIn("main3", {grater, candle}, {"stick_hit1", "cone_taken1"});
    player.make({"item", "5"});
    player.make({"closeBtn"});
    EXPECT_FALSE(player.holds(candle));
    // The candle was given second and is no longer held, so its slot is named outright.
    EXPECT_FALSE(shown("mcContainer.i2"));
}

TEST_F(Level3, ALockLeftBeforeItOpensTakesItsClueAtTheNextLook) {
    resumeIn("zoom6", {grater}, {"stick_hit1"});
    click("code_mc.N1", 4);
    click("code_mc.N3", 2);
    click("code_mc.N4", 3);
    click("code_mc.N5");
    player.make({"downbtn"});
    EXPECT_EQ(frame("code_mc"), 23);
    // The dials are right but the lock was left before it opened, so the grater must not be spent
    // yet.
    EXPECT_TRUE(player.holds(grater));

    player.make({"zoom6"});
    EXPECT_FALSE(player.holds(grater));
    EXPECT_TRUE(reachable("code_mc.pt1"));
}

TEST_F(Level3, TheDrawersTakeTheirItemAtOnceAndTheOthersAsTheyOpen) {
    struct Case {
        std::string view;
        int item;
        const char* clue;
        std::vector<std::pair<std::string, int>> turns;
        bool atOnce;
    };
    for (const auto& [closeUp, item, clue, turns, atOnce] : std::vector<Case>{
             {"zoom3", 2, "Clue5_saw", {{"sideboard.N1", 3}, {"sideboard.N3", 1}, {"sideboard.N4", 2}}, true},
             {"zoom5",
              10,
              "brush_hit1",
              {{"kitchenDrawer.N1", 1}, {"kitchenDrawer.N2", 2}, {"kitchenDrawer.N3", 3}, {"kitchenDrawer.N4", 4}},
              true},
             {"zoom9", 9, "open7", {{"letter1", 6}, {"letter2", 5}, {"letter3", 8}, {"letter4", 6}}, false},
         }) {
        SCOPED_TRACE(closeUp);
        launch();
        resumeIn(closeUp, {item}, {clue});
        for (const auto& [part, times] : turns) click(part, times);
        // Not equal means the item is gone exactly when atOnce is true. For zoom9 it is still held
        // at the last click and 200 ms later, and goes only as the lock opens.
        EXPECT_NE(player.holds(item), atOnce);
        wait(200ms);
        EXPECT_NE(player.holds(item), atOnce);
        player.rest();
        EXPECT_FALSE(player.holds(item));
    }
}

TEST_F(Level3, ASwitchTurnedTooFarStaysSoUntilThePanelIsLookedAtAgain) {
    const std::vector<std::string> awake{"wallSafe.N1", "wallSafe.N2", "wallSafe.N3", "wallSafe.N4"};
    resumeIn("zoom12", {}, {"hammer_hit2"});
    sounds();
    click("wallSafe.N5", 2);
    // The first click turns the switch from 1 to 2; the second is heard but moves nothing. The
    // right position is 1, so only a new look can mend it.
    EXPECT_EQ(frame("wallSafe.N5"), 2);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click_3", "click_3"}));
    for (const std::string& kitten : awake) click(kitten);
    player.rest();
    EXPECT_FALSE(flag("puzzlesolved16"));

    player.make({"downbtn"});
    player.make({"zoom12"});
    EXPECT_EQ(frame("wallSafe.N5"), 1);
    for (const std::string& kitten : awake) click(kitten);
    player.rest();
    EXPECT_TRUE(flag("puzzlesolved16"));
    EXPECT_FALSE(shown("hint15"));
}

TEST_F(Level3, TheLitCandleGoesOnlyBehindTheOpenLittleDoorCloseUp) {
    constexpr int litCandle = 14;
    resumeIn("main6", {litCandle}, {"cone_taken1"});
    player.make({"drag", "14", "table_mc"});
    player.make({"smalldoor_mc"});
    EXPECT_TRUE(flag("open9"));
    player.make({"drag", "14", "table_mc"});
    // Opening the little door is not enough from the room: the same drag works only in zoom13.
    EXPECT_TRUE(player.holds(litCandle));

    player.make({"zoom13"});
    EXPECT_EQ(frame("table_mc"), 2);
    player.make({"drag", "14", "table_mc"});
    EXPECT_FALSE(player.holds(litCandle));
    EXPECT_EQ(frame("table_mc"), 19);
    EXPECT_FALSE(shown("hint6"));
}

TEST_F(Level3, TheSkipOpensTheTrunkAndSpendsTheMessage) {
    resumeIn("zoom16", {message}, {"numpuzzlevar"});
    click("skip");
    // Clicked while the trunk is still opening, to show that a skipped puzzle no longer takes
    // input.
    click("p1");
    EXPECT_EQ(frame("p1"), 1);
    EXPECT_FALSE(player.holds(message));
    EXPECT_TRUE(shown("video1"));

    player.rest();
    EXPECT_FALSE(shown("video1"));
    player.make({"KAnim.pt1"});
    EXPECT_TRUE(player.holds(key));
}

TEST_F(Level3, ATrunkSkippedAndLeftAtOnceIsOpenOnTheNextLook) {
    resumeIn("zoom16", {message}, {"numpuzzlevar"});
    click("skip");
    click("downbtn");
    player.rest();
    // The opening goes on after its close-up is left and must not pull the player back to it.
    EXPECT_EQ(view(), "main7");

    player.make({"zoom16"});
    EXPECT_EQ(frame("KAnim"), 28);
    for (const char* help : {"hint8", "skip", "video1"}) EXPECT_FALSE(shown(help)) << help;
    player.make({"KAnim.pt1"});
    EXPECT_TRUE(player.holds(key));
}

TEST_F(Level3, AnEndingCutShortEndsOnReturningToTheHall) {
    resumeIn("main8", {key}, {});
    drag(player.slotOf(key), "catlock_mc");
    wait(1s);
    click("main1");
    wait(10s);
    // Ten seconds are ample for the ending to run out, yet it may not break in on another room. It
    // is made good on entering main8.
    EXPECT_EQ(view(), "main1");
    click("main8");
    EXPECT_EQ(view(), "cong");
}

}  // namespace
}  // namespace brindlecove
