// The puzzles of level 1, and what an impatient player does to them.
#include "tests/levels/player.h"

namespace brindlecove {
namespace {

using Numbers = std::vector<int>;

// Kinds without a number run on from the one before: Note2 is 7, CoinBox 8, Card 9, GreenChip 10
// and Meter2 16. The tests write the coins as plain numbers, 1 to 4.
enum Kind : std::uint8_t { Note1 = 6, Note2, CoinBox, Card, GreenChip, Handle = 13, Meter1 = 15, Meter2, Note3 = 23 };

class Level1 : public GameTest {
protected:
    void SetUp() override { playLevel(1); }

    void lookAt(const std::string& room, const std::string& closeUp) {
        player.goTo(room);
        player.make({closeUp});
    }

    void dragTo(int kind, const std::string& target) { player.make({"drag", std::to_string(kind), target}); }

    // The numbers give the order of the presses: the stem door3.n with {1, 1, 3} clicks door3.n1
    // twice, then door3.n3.
    void press(const std::string& stem, const Numbers& numbers) {
        for (const int number : numbers) click(stem + std::to_string(number));
    }

    void type(std::string_view letters) {
        for (const char letter : letters) click(std::string("system1.") + letter);
    }

    Numbers faces(const std::string& stem, int count) {
        Numbers all;
        for (int number = 1; number <= count; ++number) all.push_back(frame(stem + std::to_string(number)));
        return all;
    }

    void restart() {
        game().deactivate();
        launch();
        playLevel(1);
        player.rest();
    }

    Player player{*this, 1};
};

TEST_F(Level1, TheButtonsWantTheirOrderAndTheNoteRead) {
    const std::string button = "main1shots.map1.n";
    player.playUntil("cluepaper1_taken");
    lookAt("main1", "zoom6");

    press(button, {1, 2});
    EXPECT_EQ(faces(button, 4), (Numbers{2, 2, 1, 1}));
    press(button, {1});
    EXPECT_EQ(faces(button, 4), (Numbers{1, 1, 1, 1})) << "a wrong press begins no new entry";

    // The right order with the note unread lights the four buttons but solves nothing. Opening and
    // closing the note changes that, and the order must then be entered again.
    press(button, {1, 2, 3, 4});
    EXPECT_EQ(faces(button, 4), (Numbers{2, 2, 2, 2}));
    EXPECT_FALSE(flag("puzzlesolved1"));
    EXPECT_FALSE(shown("hint4"));

    player.make({"item", std::to_string(Note1)});
    player.make({"closeBtn"});
    EXPECT_TRUE(shown("hint4"));
    press(button, {1, 2, 3, 4});
    player.rest();
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_FALSE(player.holds(Note1));
    EXPECT_FALSE(shown("hint4"));
}

TEST_F(Level1, TheSixDialsWrapResetAndWantTheNoteRead) {
    const std::string dial = "main1shots.scale1.n";
    // Each number turns that dial on by one face, starting from 1. The 2 comes five times, so the
    // second dial ends at 6. Six clicks take the first dial round to 1 again, so they change
    // nothing.
    const Numbers answer{2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 6, 6, 6};
    player.playUntil("cluepaper2_taken");
    lookAt("main1", "zoom7");

    click(dial + "1", 6);
    press(dial, answer);
    EXPECT_EQ(faces(dial, 6), (Numbers{1, 6, 4, 3, 2, 5}));
    EXPECT_FALSE(flag("puzzlesolved2"));

    player.make({"item", std::to_string(Note2)});
    player.make({"closeBtn"});
    // Reading the note puts the dials back to 1, so the same presses give the answer again.
    EXPECT_EQ(faces(dial, 6), Numbers(6, 1));
    EXPECT_TRUE(shown("hint19"));
    press(dial, answer);
    EXPECT_FALSE(player.holds(Note2));
    EXPECT_FALSE(shown("hint19")) << "the hint goes with the solving press";

    click("main1close");  // before the hatch has opened
    lookAt("main1", "zoom7");
    EXPECT_TRUE(reachable("scale1.mc"));
}

TEST_F(Level1, TheThreeDialsWantTheSignalLampsLit) {
    player.playUntil("Ahit18");
    lookAt("main2", "zoom7");
    lookAt("main2", "zoom5");
    press("door3.n", {1, 1, 3});
    EXPECT_EQ(faces("main2shots.door3.n", 3), (Numbers{3, 1, 2}));
    EXPECT_FALSE(flag("puzzlesolved4"));
}

TEST_F(Level1, ItsPuzzlesAnswerThePressItselfNotTheRelease) {
    struct Press {
        std::string reached, room, closeUp, part;
        std::function<bool()> answered;
    };
    const std::vector<Press> presses{
        {"cluepaper1_taken", "main1", "zoom6", "map1.n1", [this] { return frame("main1shots.map1.n1") == 2; }},
        {"cluepaper2_taken", "main1", "zoom7", "scale1.n1", [this] { return frame("main1shots.scale1.n1") == 2; }},
        {"i13_Hit", "main1", "zoom13", "puzz.n1", [this] { return frame("main1shots.puzz.i1") == 3; }},
        {"i10_Hit", "main1", "zoom14", "system1.V", [this] { return text("main1shots.txt") == "V"; }},
        {"i20_Hit", "main3", "zoom1", "A.m", [this] { return flag("puzzlesolved10"); }},
    };
    // One game runs through the rows, so they stand in the order in which the level reaches their
    // flags. The answer is asked for between press and release; a part that waits for the release
    // fails.
    for (const Press& press : presses) {
        player.playUntil(press.reached);
        lookAt(press.room, press.closeUp);
        game().press(press.part);
        EXPECT_TRUE(press.answered()) << press.part;
        game().release();
    }
}

TEST_F(Level1, GatedCloseUpsStayShutWithoutASound) {
    struct Gate {
        std::string reached, room, closeUp, opens;
    };
    for (const Gate& gate : {Gate{"accesscard_taken", "main1", "zoom11", "i9_Hit"},
                             {"handle_taken", "main1", "zoom13", "i13_Hit"},
                             {"caset_taken", "main2", "zoom9", "i22_Hit"}}) {
        SCOPED_TRACE(gate.closeUp);
        player.playUntil(gate.reached);
        player.goTo(gate.room);
        sounds();
        click(gate.closeUp);
        // main1close is the close button in the other rooms too, so its absence shows that no
        // close-up opened.
        EXPECT_FALSE(exists("main1close"));
        EXPECT_TRUE(sounds().empty());

        player.playUntil(gate.opens);
        lookAt(gate.room, gate.closeUp);
        EXPECT_EQ(clip(gate.room + "shots").label(), gate.closeUp);
    }
}

TEST_F(Level1, TheLockerOpensThoughTheReaderIsLeftAtOnce) {
    player.playUntil("accesscard_taken");
    lookAt("main1", "zoom10");
    drag(player.slotOf(Card), "access.A1");
    // Leaving right after the drop takes the reader away; the locker door must still run on to
    // frame 13.
    click("main1close");
    player.rest();
    EXPECT_EQ(frame("door1"), 13);
}

TEST_F(Level1, TheLadderHoldsInputUntilItIsDownAndComesDownAfterARestart) {
    player.playUntil("Ahit14");
    lookAt("main1", "zoom12");
    drag(player.slotOf(Handle), "main1shots.box1");
    while (frame("main1shots.leader") < 50) {
        ASSERT_TRUE(locked());
        wait(40ms);
    }
    // The handle is used, but the ladder is not yet recorded as down. A restart at this point has
    // to complete that and must not leave the input locked.
    EXPECT_FALSE(flag("Ahit16"));

    restart();
    EXPECT_TRUE(flag("Ahit16"));
    EXPECT_FALSE(locked());
}

TEST_F(Level1, TheTilesTurnClockwiseResetAndCanBeSkipped) {
    const std::string tile = "main1shots.puzz.i";
    player.playUntil("i13_Hit");
    lookAt("main1", "zoom13");
    click("puzz.n1");
    // n1 turns the first four tiles: the face of tile 1 goes to 2, that of 2 to 4, 4 to 3 and 3 to
    // 1. The fifth stays as it was. Opening the close-up again restores the start.
    EXPECT_EQ(faces(tile, 5), (Numbers{3, 1, 4, 2, 1}));
    lookAt("main1", "zoom13");
    EXPECT_EQ(faces(tile, 5), (Numbers{1, 2, 3, 4, 1}));

    click("skip");
    EXPECT_TRUE(flag("puzzlesolved9"));
    player.rest();
    for (const char* button : {"hint3", "skip", "video1"}) EXPECT_FALSE(shown(button)) << button;
    player.make({"puzz.mc"});
    EXPECT_TRUE(player.holds(CoinBox));
}

TEST_F(Level1, TheCoinBoxCountsCoinsInAnyOrderAndGoesWithItsNote) {
    player.playUntil("coin4_taken");
    player.make({"item", std::to_string(CoinBox)});
    // The flags i1_Hit to i4_Hit count the coins and do not tell which they were: three coins,
    // number 4 among them, set i3_Hit and not i4_Hit. A.mc appears with the fourth.
    for (const int coin : {3, 4, 1}) dragTo(coin, "A");
    EXPECT_TRUE(flag("i3_Hit") && shown("coinIn3"));
    EXPECT_FALSE(flag("i4_Hit") || shown("coinIn4") || exists("A.mc"));

    dragTo(2, "A");
    player.make({"A.mc"});
    player.make({"closeBtn"});
    EXPECT_TRUE(player.holds(Note3));
    EXPECT_FALSE(player.holds(CoinBox));
}

TEST_F(Level1, TheKeypadKeepsAWrongEntryAndWantsTheLabelRead) {
    player.playUntil("cluepaper3_taken");
    lookAt("main1", "zoom14");
    dragTo(GreenChip, "system1.A1");
    EXPECT_FALSE(shown("hint8") || shown("hint81"));
    EXPECT_FALSE(clip("system1.ok").hand()) << "OK waits for a first letter";

    type("VINO");
    click("system1.ok");
    EXPECT_FALSE(flag("puzzlesolved7"));
    type("AB");
    EXPECT_EQ(text("main1shots.txt"), "VINOAB");
    // Six letters fit. The seventh press empties the entry and is itself not taken, which is how
    // the wrong word is cleared here.
    type("C");
    EXPECT_EQ(text("main1shots.txt"), "");

    player.make({"item", std::to_string(Note3)});
    player.make({"closeBtn"});
    EXPECT_TRUE(shown("hint81"));
    EXPECT_FALSE(clip("system1.ok").hand());
    type("VIN");
    EXPECT_TRUE(clip("system1.ok").hand());
    click("system1.ok");
    EXPECT_FALSE(flag("puzzlesolved7"));
    // A wrong OK keeps the entry, so VIN needs just the O.
    type("O");
    sounds();
    player.make({"system1.ok"});
    EXPECT_EQ(view(), "main2");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"rope_1", "rope_1"}));
    EXPECT_FALSE(player.holds(Note3));
}

class Level1AtTheLift : public Level1 {
protected:
    void SetUp() override {
        Level1::SetUp();
        player.playUntil("i10_Hit");
        EXPECT_FALSE(shown("liftWay"));
        type("VINO");
        // No rest follows: the tests begin while the lift is setting off, and differ in how they
        // interrupt it.
        click("system1.ok");
    }

    void expectOneRideUp() {
        EXPECT_EQ(view(), "main2");
        EXPECT_FALSE(exists("main1close"));
        // A second ride would take the view back to main2, so it has to stay in main1 once the
        // player has gone there.
        player.make({"main1"});
        EXPECT_EQ(view(), "main1");
        EXPECT_TRUE(reachable("main2"));
    }
};

TEST_F(Level1AtTheLift, ItRisesThoughTheKeypadIsLeftAtOnce) {
    click("main1close");
    player.rest();
    expectOneRideUp();
}

TEST_F(Level1AtTheLift, ItRisesInSightAfterARestart) {
    // restart() ends with a rest that would let the ride finish, so its steps are spelled out and
    // the lift is looked at after 1 s.
    game().deactivate();
    launch();
    openLevel(1);
    click("continuebtn");
    wait(1s);
    EXPECT_TRUE(clip("lift").playing());
    EXPECT_FALSE(exists("main1close"));
    player.rest();
    expectOneRideUp();
}

TEST_F(Level1, TheMachineWantsItsChipFirstAndEndsTheLevelEvenAfterARestart) {
    player.playUntil("chip2_taken");
    lookAt("main3", "zoom1");
    dragTo(Meter1, "A.AA");
    EXPECT_TRUE(player.holds(Meter1));

    player.playUntil("i11_Hit");
    dragTo(Meter2, "A.A1");
    dragTo(19, "A.A1");
    // Frame 1 marks a place still empty: Meter2 fills the second meter's place and 19 the first of
    // the four others. With Meter1 missing, main3shots.m does not exist yet.
    EXPECT_EQ(faces("main3shots.m", 2), (Numbers{1, 22}));
    EXPECT_EQ(faces("main3shots.a", 4), (Numbers{23, 1, 1, 1}));
    for (const int button : {17, 20, 18}) dragTo(button, "A.A1");
    EXPECT_FALSE(exists("main3shots.m"));
    EXPECT_TRUE(shown("hint6"));

    dragTo(Meter1, "A.A1");
    EXPECT_FALSE(shown("hint6"));
    click("A.m");
    wait(1s);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(exists("main1close"));
    // The press on A.m has already set puzzlesolved10, so a restart in the middle of the locked
    // ending still leads to cong.
    restart();
    EXPECT_EQ(view(), "cong");
}

}  // namespace
}  // namespace brindlecove
