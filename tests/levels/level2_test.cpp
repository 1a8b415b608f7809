// Level 2's own two puzzles, and the moments at which an interrupted game could lose something.
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

using Texts = std::vector<std::string>;

// SetUp has level 2 playing before a test's first line, so the bodies begin straight away with a
// playUntil or a look. The fixture's player outlives restart(), and a test goes on using it with
// the newly launched game.
class Level2 : public GameTest {
protected:
    void SetUp() override { playLevel(2); }

    // Going by way of the room makes each call a fresh visit, even when the close-up is already
    // the current view. The tests with dials and bees rely on that to get their parts back to the
    // start.
    void look(const std::string& room, const std::string& closeUp) {
        player.goTo(room);
        player.make({closeUp});
    }
    void restart() {
        game().deactivate();
        launch();
        playLevel(2);
    }
    /// Clicks a bee's dial on that frame of its loop, and says whether it stopped.
    bool catches(const std::string& bee, int onFrame) {
        player.make({"catch", "beehive." + bee, std::to_string(onFrame)});
        // Only the clip's state is read, so a bee that had stopped before this click would count
        // as caught too. Try a miss before a hit, never after it on the same visit.
        return !clip("beehive." + bee).playing();
    }

    /// Waits out the frames in which an opening holds input, and no longer.
    void waitUntilFreeAgain() {
        // The lock has to be seen first. Input may still be free just after the click, and waiting
        // for free input alone would then return before the opening had begun.
        waitUntil([this] { return locked(); }, "the opening");
        waitUntil([this] { return !locked(); }, "free input");
    }

    Player player{*this, 2};
};

TEST_F(Level2, ABeeStopsOnExactlyTheFramesOfItsWindow) {
    struct Case {
        std::string bee;
        int miss;
        int hit;
    };
    player.playUntil("door2_opened");
    // Each miss lies one frame outside the hit beside it, so two rows pin down both ends of a
    // window: n1 stops on 14 to 17, n2 on 32 to 43 and n4 on 10 to 19. The window of n3 runs
    // across the loop's end, from 48 round to 4.
    for (const auto& [bee, miss, hit] : std::vector<Case>{{"n1", 13, 14},
                                                          {"n1", 18, 17},
                                                          {"n2", 31, 32},
                                                          {"n2", 44, 43},
                                                          {"n3", 47, 48},
                                                          {"n3", 5, 4},
                                                          {"n4", 9, 10},
                                                          {"n4", 20, 19}}) {
        SCOPED_TRACE(bee + " on frame " + std::to_string(hit));
        // A new look for each row sets the bee flying again. Without it the second n1 row would
        // find the bee still stopped from the first, and its miss would fail.
        look("main3", "zoom8");
        EXPECT_FALSE(catches(bee, miss));
        EXPECT_TRUE(catches(bee, hit));
        EXPECT_EQ(clip("beehive." + bee).label(), "s1");
    }
    EXPECT_FALSE(flag("num3A_Corrected")) << "bees caught on different visits must not add up";
}

TEST_F(Level2, TheHiveNeedsItsSamplerAndAllFourBees) {
    player.playUntil("hammer_hit");
    look("main2", "zoom15");
    player.make({"door2"});
    player.make({"gardenDoor.main3"});
    EXPECT_FALSE(clip("beehive.n1").playing()) << "the garden itself stays still";
    player.make({"zoom8"});
    EXPECT_FALSE(shown("beeWindows"));
    // Frame 15 is inside n1's window of 14 to 17, so it is the sampler that is lacking here, not
    // the timing.
    EXPECT_FALSE(catches("n1", 15));

    // This visit to zoom7 is all that changes between the refusal above and the catches below.
    look("main2", "zoom7");
    look("main3", "zoom8");
    EXPECT_TRUE(shown("beeWindows"));
    EXPECT_TRUE(catches("n1", 15) && catches("n2", 40) && catches("n3", 1));
    EXPECT_FALSE(catches("n4", 30));
    // A click on a bee already caught must neither free it nor finish the puzzle. Had it freed n1,
    // catching n4 two lines on would not bring the matchbox within reach.
    player.make({"beehive.n1"});
    EXPECT_FALSE(flag("num3A_Corrected"));
    EXPECT_TRUE(catches("n4", 12));
    EXPECT_TRUE(reachable("beehive.matchbox"));
}

TEST_F(Level2, OnlyNeighbouringFlowersChangePlaces) {
    player.playUntil("clue10_saw");
    look("main3", "zoom20");
    EXPECT_FALSE(reachable("puz.n1"));
    EXPECT_FALSE(shown("skip"));

    struct Case {
        std::string first;
        std::string second;
        bool exchanged;
    };
    player.playUntil("clue11_saw");
    look("main3", "zoom20");
    // The rows share one board with no reset, so an exchange made in one row is the starting order
    // of the next. That is why the faces are read again before each pair.
    for (const auto& [first, second, exchanged] : std::vector<Case>{{"n1", "n3", false},
                                                                    {"n1", "n1", false},
                                                                    {"n2", "n1", true},
                                                                    {"n3", "n4", false},
                                                                    {"n3", "n13", true},
                                                                    {"n13", "n14", false},
                                                                    {"n17", "n13", true}}) {
        SCOPED_TRACE(first + " and " + second);
        const std::pair before{frame(first), frame(second)};
        click(first);
        EXPECT_TRUE(clip(first).glow());
        click(second);
        // The second click ends the choice whether or not the flowers changed places. If a glow
        // were left over, the next row's first click would be taken as a second one.
        EXPECT_FALSE(clip(first).glow() || clip(second).glow());
        EXPECT_EQ(frame(first), exchanged ? before.second : before.first);
        EXPECT_EQ(frame(second), exchanged ? before.first : before.second);
    }

    player.make({"skip"});
    EXPECT_FALSE(shown("skip") || shown("video1") || shown("hint16"));
    player.make({"puz.key1"});
    EXPECT_TRUE(player.holds(7));
}

TEST_F(Level2, NoDialOpensBeforeItsClueAndNoneWrapsRound) {
    // Both calls make the same clicks, one before the charms are seen and one after. The second
    // can only succeed because a new look puts the dials back on their first faces.
    const auto linenPressAnswer = [this] {
        look("main1", "zoom2");
        player.make({"linenPress.N1"});
        player.make({"linenPress.N3", "x3"});
        player.make({"linenPress.N4", "x2"});
    };
    linenPressAnswer();
    EXPECT_FALSE(flag("num1_Corrected")) << "the charms have not been seen";
    look("main1", "zoom1");
    player.make({"box"});
    linenPressAnswer();
    EXPECT_TRUE(flag("num1_Corrected"));

    player.playUntil("clue12_saw");
    look("main1", "zoom4");
    player.make({"keyCupboard.N1", "x4"});
    // The dial starts on face 1, so three clicks bring it to 4 and the fourth finds nowhere to go.
    EXPECT_EQ(frame("keyCupboard.N1"), 4) << "past its last face a dial stays there";
    const double home = clip("keyCupboard.N1").position().x;
    click("keyCupboard.N1");
    wait(50ms);
    EXPECT_NE(clip("keyCupboard.N1").position().x, home) << "and shakes";
    // This click lands while the dial is displaced by the first shake. If a shake took its resting
    // place from where the dial happened to be, the dial would end up off its home position.
    click("keyCupboard.N1");
    wait(500ms);
    EXPECT_EQ(clip("keyCupboard.N1").position().x, home);
    player.make({"keyCupboard.N1", "x3"});
    player.make({"keyCupboard.N2"});
    player.make({"keyCupboard.N3", "x2"});
    // N1 is still stuck on its last face. The same turns of N2 and N3 open the lock after the next
    // look, where N1 is left alone.
    EXPECT_FALSE(flag("num3_Corrected"));
    look("main1", "zoom4");
    player.make({"keyCupboard.N2"});
    // Called only to empty the list of sounds, so that the check below sees nothing but the two
    // solving clicks.
    sounds();
    click("keyCupboard.N3", 2);
    EXPECT_TRUE(flag("num3_Corrected"));
    EXPECT_FALSE(player.holds(1)) << "the hairdryer goes with the solving click";
    EXPECT_EQ(sounds(), Texts({"click_2", "click_2"}));
    // The slide is heard only after a delay, whereas the flag and the item have already changed
    // with the click.
    wait(400ms);
    EXPECT_EQ(sounds(), Texts{"slide_2"});
}

TEST_F(Level2, TheTillIsDeadWithoutAPriceListAndAWrongKeyBeginsNoEntry) {
    const auto keyIn = [this](std::initializer_list<int> keys) {
        for (const int key : keys) player.make({"billingMachine.n" + std::to_string(key)});
    };
    player.playUntil("machine_taken");
    player.make({"item", "5"});
    sounds();
    keyIn({5});
    EXPECT_EQ(sounds(), Texts{}) << "the keys do not even click";

    player.make({"closeBtn"});
    look("main3", "zoom18");
    player.make({"item", "5"});
    // The last four keys here are the right ones, 5 6 4 1, and still must not count. The third
    // key, 5, is wrong and ends the entry; if it also began a new one, the keys from there on
    // would complete the number. The four keys that follow then show that nothing was left over.
    keyIn({5, 6, 5, 6, 4, 1});
    EXPECT_FALSE(flag("num10_Corrected"));
    keyIn({5, 6, 4, 1});
    EXPECT_TRUE(flag("num10_Corrected") && flag("clue13_saw"));
}

TEST_F(Level2, AHintIsOfferedOnceAllItsCluesAreSeenAndComesBackClosed) {
    player.playUntil("clue2_saw");
    look("main2", "zoom10");
    EXPECT_FALSE(shown("hint12")) << "only the blind has been seen";

    player.playUntil("clue4_saw");
    look("main2", "zoom10");
    click("hint12");
    EXPECT_EQ(frame("hint12"), 2);
    // The hint was left open on frame 2, and only leaving and coming back may close it again.
    click("downbtn");
    click("zoom10");
    EXPECT_TRUE(shown("hint12"));
    EXPECT_EQ(frame("hint12"), 1);

    player.playUntil("num4_Corrected");
    look("main2", "zoom10");
    EXPECT_FALSE(shown("hint12"));

    player.playUntil("clue11_saw");
    look("main3", "zoom20");
    restart();
    EXPECT_EQ(view(), "zoom20");
    EXPECT_TRUE(shown("hint16") && shown("skip") && shown("video1"));
}

TEST_F(Level2, TheFountainIsAClueOnlyWhileItRuns) {
    player.playUntil("door2_opened");
    look("main3", "zoom12");
    EXPECT_FALSE(flag("clue5_saw"));
    player.make({"zoom16"});
    player.make({"pumpSwitch"});
    EXPECT_EQ(frame("fountain"), 2);
    // Starting the fountain is not enough: the clue is stored at the next look at zoom12, and the
    // earlier look, with the fountain still, did not count either.
    EXPECT_FALSE(flag("clue5_saw"));
    look("main3", "zoom12");
    EXPECT_TRUE(flag("clue5_saw"));
}

TEST_F(Level2, TheMatchboxStaysUntilTheLitMatchHasLanded) {
    player.playUntil("fired");
    click("matchStrike.firestick");
    wait(200ms);
    // The game is cut off in mid-strike. Items 4 and 13 must change over together at the end of
    // the movement; if 4 went at the click, the restarted game would hold neither.
    restart();
    EXPECT_TRUE(player.holds(4));
    EXPECT_FALSE(player.holds(13));

    player.playUntil("firestick_taken");
    EXPECT_FALSE(player.holds(4));
    EXPECT_TRUE(player.holds(13));
}

TEST_F(Level2, AGameCutOffJustBeforeTheScorePlaysItsEndingAgain) {
    player.playUntil("key2_taken");
    look("main3", "zoom25");
    drag(player.slotOf(12), "door3");
    waitForView("main3");
    waitUntil([this] { return frame("ending") == 26; }, "the ending's last frame");
    wait(300ms);
    // Guards the premise of the test. If the score had already come up, the restart would prove
    // nothing, so the test stops here.
    ASSERT_EQ(view(), "main3");

    restart();
    waitForView("cong");
    EXPECT_TRUE((*saved()->get("completed").as<SharedRecord>())->get("Game2").toBool());
}

// The gate's end would show the garden; one who has gone there already is not taken back, and the level still ends.
TEST_F(Level2, AGateLeftAsItSwingsOpenIsOpenAllTheSame) {
    player.playUntil("key2_taken");
    look("main3", "zoom25");
    drag(player.slotOf(12), "door3");
    waitUntilFreeAgain();
    click("downbtn");
    waitForView("cong");
}

TEST_F(Level2, WhatTheJewelBoxShowsIsStoredThoughTheMenuButtonCutsItShort) {
    look("main1", "zoom1");
    click("box");
    waitUntilFreeAgain();
    click("MainMeneumc");
    // Reads the stored file rather than the running game, so a flag kept only in memory would
    // fail.
    EXPECT_TRUE((*saved("File1to20.conf")->get("Game2").as<SharedRecord>())->get("clue1_saw").toBool());
}

TEST_F(Level2, TheMenuButtonKeepsTheGameAndTheStartScreenLinksToTheMaker) {
    player.playUntil("hairdrier_taken");
    click("MainMeneumc");
    openLevel(2);
    click("makerLink");
    EXPECT_EQ(opened(), Texts{"https://friends.example.net/vonk"});
    playLevel(2);
    EXPECT_EQ(view(), "zoom2");
    EXPECT_TRUE(player.holds(1));
}

}  // namespace
}  // namespace brindlecove
