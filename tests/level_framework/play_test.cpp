// The framework as it plays level 1.
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

class Framework : public GameTest {
protected:
    /// Continues a game that has these keys and holds items of these kinds.
    void resumeWith(const std::string& keys, const std::vector<int>& kinds = {}) {
        std::string record = R"("saved": "saved", )" + keys;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            record += ", \"inven" + std::to_string(i + 1) + "\": [true, true, " + std::to_string(kinds[i]) + ", \"\"]";
        }
        writeSave(R"({"Game1": {)" + record + "}}", "File1to20.conf");
        playLevel(1);
        player.rest();
    }
    int seconds() { return record()->get("timeCount").toInt(0, 9999, 0); }
    void pauseAndContinue() {
        game().deactivate();
        wait(3s);
        game().activate();
        click("continu");
    }

    Player player{*this, 1};
};

TEST_F(Framework, OneTimerRunsWhateverIsPressedTwiceOrPaused) {
    openLevel(1);
    EXPECT_FALSE(shown("continuebtn"));
    click("playbtn");
    click("backbtn");
    wait(100ms);
    click("backbtn");  // within the delay: play must not start again
    wait(105ms);
    // The timer writes two digits for each part, so 0:0 shows that it has not written yet.
    EXPECT_EQ(text("timeText"), "0:0");
    wait(2s);
    // The helper deactivates once more, so the pause is announced twice. The 2 s before it and the
    // 3 s after it make 5; a second timer or a counted pause would show more.
    game().deactivate();
    pauseAndContinue();
    wait(3s);
    EXPECT_EQ(text("timeText"), "00:05");
}

TEST_F(Framework, AContinuedGameShowsItsTimeAtOnce) {
    writeSave(R"({"Game1": {"saved": "saved", "timeCount": 125}})", "File1to20.conf");
    playLevel(1);
    EXPECT_EQ(text("timeText"), "02:05");
}

TEST_F(Framework, ThePlayersOwnPauseOutlastsTheShells) {
    resumeWith(R"("timeCount": 125)");
    click("pausebut");
    const int paused = seconds();
    // Neither the shell's pause nor its continue button ends the player's own pause; that takes
    // the click on pauseMc.MC below.
    pauseAndContinue();
    wait(5s);
    EXPECT_EQ(seconds(), paused);
    click("pauseMc.MC");
    wait(1s);
    EXPECT_EQ(seconds(), paused + 1);
}

TEST_F(Framework, PlayAsksBeforeItDiscardsAGameAndContinueReopensTheCloseUp) {
    playLevel(1);
    player.make({"zoom6"});
    click("MainMeneumc");
    playLevel(1);
    EXPECT_EQ(clip("main1shots").label(), "zoom6");

    click("MainMeneumc");
    // openLevel stops where playbtn and continuebtn are offered. With a game in progress, playbtn
    // brings up a question, and agreeing empties Game1's record but leaves its key in the file.
    openLevel(1);
    click("playbtn");
    click("sharedPopup.btnPlay");
    EXPECT_EQ(view(), "inst");
    EXPECT_TRUE((*saved("File1to20.conf")->get("Game1").as<SharedRecord>())->empty());
}

TEST_F(Framework, ARecordWithUnknownViewsResumesInTheFirstRoom) {
    // cong is a view that this level does have, but it is no room to resume in. The stored
    // close-up zoom7 is dropped together with the room.
    for (const std::string label : {"main9", "cong", "iner1"}) {
        kill();
        resumeWith(R"("clabel1": "zoom7", "labelname": ")" + label + '"');
        EXPECT_EQ(view(), "main1");
        EXPECT_EQ(clip("main1shots").label(), "empty");
    }
}

TEST_F(Framework, AChangeOfLanguageKeepsAGameThatHasNotYetBeenMarkedAsSaved) {
    playLevel(1);
    click("zoom6");
    const SharedRecord before = record();
    click("lan_btn");
    EXPECT_FALSE(shown("gameMc"));
    click("l5");
    click("Titlecontinue5");
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(reachable("main1close"));
    click("pausebut");
    EXPECT_EQ(clip("pauseMc.MC").label(), "german");
}

TEST_F(Framework, HelpIsFreeAndItsButtonsAskForThisLevelsPages) {
    resumeWith(R"("Ahit16": true, "Ahit30": true, "clabel1": "zoom13", "labelname": "main1")");
    for (const int open : {2, 1}) {
        click("hint3");
        EXPECT_EQ(frame("hint3"), open);
    }
    // These ask first and open the page on yes_btn, and a second request for the video works like
    // the first. rate_btn opens its page without asking.
    for (const char* button : {"video1", "video1", "mcc"}) {
        click(button);
        click("yes_btn");
    }
    click("rate_btn");
    const std::string video = "https://www.example.com/brindlecove/video/1/1";
    EXPECT_EQ(opened(), (std::vector<std::string>{video, video, "https://www.example.com/brindlecove/walkthrough/1",
                                                  "https://store.example.com/brindlecove"}));
    EXPECT_FALSE(flag("puzzlesolved9"));
    EXPECT_TRUE(shown("skip"));
    EXPECT_EQ(coins(), 0);
}

TEST_F(Framework, APickUpLocksInputAndCountsOnlyOnceItHasLanded) {
    resumeWith(R"("Ahit1": true, "clabel1": "zoom1", "labelname": "main1")");
    sounds();
    click("coin1.mc");
    wait(499ms);
    EXPECT_FALSE(flag("coin1_taken") || player.holds(1));
    // At 499 ms the coin is still on its way. At 699 ms it is counted and held, yet input stays
    // locked until 700 ms.
    wait(200ms);
    EXPECT_TRUE(flag("coin1_taken") && player.holds(1) && locked());
    wait(1ms);
    EXPECT_FALSE(locked());

    click("btnMute");
    click("main1close");
    click("zoom2");
    EXPECT_EQ(sounds(), std::vector<std::string>{"itemcollect_1"});
}

TEST_F(Framework, TheColumnScrollsToWhereANewItemLandsAndBackWhenItShrinks) {
    resumeWith(R"("Ahit1": true, "labelname": "main1")", {12, 2, 3, 4, 9, 10});
    // Six items fit without a scroll bar. The coin becomes the seventh, which brings the bar and
    // scrolls the first slot out of reach.
    EXPECT_FALSE(shown("mcScrollbar"));
    player.make({"zoom1"});
    player.make({"coin1.mc"});
    EXPECT_TRUE(reachable("mcContainer.i7") && reachable("mcScrollbar"));
    EXPECT_FALSE(reachable("mcContainer.i1"));
    game().move("mcContainer.i5");
    EXPECT_EQ(text("txtObject"), "access Card ");

    // The card, kind 9, is used up at the reader. That leaves six items, so the column goes back
    // to the top and the first slot can be reached again.
    for (const Walkthrough::Move& move : {Walkthrough::Move{"main1close"}, {"zoom10"}, {"drag", "9", "access.A1"}})
        player.make(move);
    EXPECT_TRUE(reachable("mcContainer.i1") && reachable("mcContainer.i6"));
    EXPECT_FALSE(shown("mcContainer.i7"));
}

TEST_F(Framework, AMissOrAnInterruptedDragLosesNothing) {
    resumeWith(R"("Ahit11": true)", {12, 9});
    const Rect home = clip("mcContainer.i1").bounds();
    // Three drags have to come to nothing: item 12 on the door but not on its part A1, the wrong
    // item on A1, and item 12 above A1 when the game is deactivated, so that the later release is
    // no drop.
    drag("mcContainer.i1", "door3");
    player.make({"zoom9"});
    drag("mcContainer.i2", "door3.A1");
    game().press("mcContainer.i1");
    game().move("door3.A1");
    game().deactivate();
    game().activate();
    game().release();
    click("continu");
    EXPECT_EQ(clip("mcContainer.i1").bounds(), home);
    EXPECT_FALSE(flag("i12_Hit"));

    game().press("mcContainer.i1");
    game().move("0,0");
    game().leave();
    EXPECT_TRUE(designArea.covers(clip("mcContainer.i1").bounds()));
    drag("mcContainer.i1", "door3.A1");
    EXPECT_TRUE(flag("i12_Hit"));
    // Item 12 is used up, so the card moves up to the first slot, whose frame is the number of the
    // kind it shows.
    EXPECT_EQ(frame("mcContainer.i1"), 9);
}

TEST_F(Framework, AnExaminedItemStaysHiddenAsItMovesUpAndGoesOnceItIsUsedUp) {
    resumeWith(R"("i1_Hit": true, "i2_Hit": true, "i3_Hit": true, "clabel1": "zoom7", "labelname": "main1")",
               {4, 8, 6});
    click("mcContainer.i2");
    click("mcContainer.i3");
    EXPECT_EQ(view(), "iner3") << "no item opens from inside another";
    // Using the coin frees slot 1, and the open box, kind 8, moves there from slot 2. Its new slot
    // has to stay hidden until the box is closed.
    player.make({"drag", "4", "A"});
    EXPECT_FALSE(shown("mcContainer.i1"));
    click("closeBtn");
    EXPECT_TRUE(shown("mcContainer.i1"));
    EXPECT_EQ(clip("main1shots").label(), "zoom7");

    for (const char* target : {"mcContainer.i1", "A.mc", "closeBtn"}) player.make({target});
    EXPECT_FALSE(player.holds(8));
    EXPECT_TRUE(player.holds(6) && player.holds(23));
}

// Level 5's skip moves on by itself after a moment, whatever is open by then.
TEST_F(Framework, AnItemOpenWhenATimedMoveLeavesItsViewShowsInItsSlotAgain) {
    writeSave(R"({"Game5": {"saved": "saved", "labelname": "main1", "inven1": [true, true, 20, "i20"]}})",
              "File1to20.conf");
    playLevel(5);
    settle();
    click("zoom31");
    click("skip");
    click("mcContainer.i1");
    EXPECT_EQ(view(), "iner5");
    EXPECT_FALSE(shown("mcContainer.i1"));
    // The skip's move takes the view from iner5 to zoom32 without closeBtn, so leaving the view
    // has to be enough to give the item its slot back.
    wait(400ms);
    EXPECT_EQ(view(), "zoom32");
    EXPECT_TRUE(shown("mcContainer.i1"));
}

TEST_F(Framework, PlayAgainStartsAfreshWithoutTheOverlay) {
    resumeWith(R"("puzzlesolved10": true, "labelname": "main3", "timeCount": 55)");
    // 17667 is the score for 60 s: the timer counts 5 s more after the stored 55 before the score
    // is set.
    EXPECT_EQ(text("score"), "17667");
    click("playagnbtn");
    EXPECT_FALSE(exists("MoreGames") || shown("continuebtn"));
    playLevel(1);
    wait(2s);
    EXPECT_EQ(seconds(), 2);
    EXPECT_EQ(view(), "main1");
}

}  // namespace
}  // namespace brindlecove
