// What only level 4 has: the swap boards, the glowing tiles, the switches, the collections, the scenes and the links.
#include <functional>

#include "tests/levels/player.h"

namespace brindlecove {
namespace {

using Texts = std::vector<std::string>;

// The same numbers appear as text in moves: {"item", "26"} opens the moon paper.
constexpr int spray = 15;
constexpr int moonPaper = 26;
constexpr int sunPaper = 27;

// There is no SetUp here, since the tests start from different points: reach() enters the level
// itself, and a test that does not use it must call playLevel or openLevel.
class Level4 : public GameTest {
protected:
    /// Plays until the flag is set, then goes to the room and makes the moves.
    void reach(const std::string& flag, const std::string& room, const std::vector<Walkthrough::Move>& moves = {}) {
        playLevel(4);
        player.playUntil(flag);
        player.goTo(room);
        make(moves);
    }
    void make(const std::vector<Walkthrough::Move>& moves) {
        for (const auto& move : moves) player.make(move);
    }
    void restart() {
        game().deactivate();
        launch();
        playLevel(4);
    }

    /// Reverses a board; the last swap has just been made when it returns.
    void reverse(const std::string& board) {
        // Tile t changes places with tile 10 - t, so 1 goes with 9, 2 with 8, 3 with 7 and 4 with
        // 6, while 5 stays. Four swaps turn 987654321 into 123456789.
        for (int tile = 1; tile <= 4; ++tile) {
            click(board + std::to_string(tile));
            click(board + std::to_string(10 - tile));
            // A swap takes about half a second, and a board ignores picks meanwhile. With a
            // shorter wait the next pair would be lost.
            wait(510ms);
        }
    }
    std::string faces(const std::string& board) {
        std::string all;
        // Each frame gives one digit, so the string reads as the board from tile 1 to tile 9.
        for (int tile = 1; tile <= 9; ++tile) all += std::to_string(frame(board + std::to_string(tile)));
        return all;
    }

    Player player{*this, 4};
};

TEST_F(Level4, EachBoardKeepsItsOwnPicksAndIgnoresAThird) {
    reach("piece_taken2", "main3", {{"zoom30"}});
    // M1 and M5 make a pair and start a swap. P2 is a first pick on the other board, and M3 comes
    // third on its own board while the swap is pending, so it must stay on frame 1.
    for (const char* tile : {"M1", "P2", "M5", "M3"}) click(tile);
    EXPECT_EQ(frame("M5.m"), 2);
    EXPECT_EQ(frame("M3.m"), 1);
    wait(450ms);
    EXPECT_EQ(faces("M"), "987654321");

    wait(100ms);
    // Only the first and fifth digits have changed places, 9 and 5. The swap came between 450 and
    // 550 ms after the picks.
    EXPECT_EQ(faces("M"), "587694321");
    EXPECT_EQ(frame("M1.m"), 1);
    EXPECT_EQ(faces("P"), "987654321");
    EXPECT_EQ(frame("P2.p"), 2);
}

TEST_F(Level4, ABoardCountsOnlyAfterItsPaperAndIsSavedWithThePapersRemoval) {
    reach("piece_seen1", "main3", {{"zoom30"}});
    EXPECT_FALSE(shown("skip"));
    reverse("P");
    EXPECT_EQ(faces("P"), "123456789");
    // The board is in the right order, but its paper has not been read yet, so it does not count.
    EXPECT_FALSE(flag("success2"));

    reverse("M");
    EXPECT_FALSE(clip("M1").hand());
    // reverse() returns just after the last swap, so the game is cut off at the earliest moment at
    // which the solved board could be lost. The flag and the removal of its paper must both be
    // stored by then.
    restart();
    EXPECT_TRUE(flag("success1"));
    EXPECT_FALSE(player.holds(sunPaper));
    EXPECT_TRUE(player.holds(moonPaper));
    make({{"M1"}, {"M2"}, {"downbtn"}});
    // The solved board keeps its order through the restart and ignores the two clicks. The other
    // one, in order but never counted, is back at its start.
    EXPECT_EQ(faces("M") + faces("P"), "123456789987654321");

    make({{"item", "26"}, {"closeBtn"}, {"zoom30"}});
    reverse("P");
    wait(400ms);
    // The opening does not follow the last swap at once: 400 ms later nothing has moved, and after
    // another 150 ms it is holding input.
    EXPECT_EQ(frame("KAnim"), 1);
    wait(150ms);
    EXPECT_TRUE(locked());
}

TEST_F(Level4, SkippingTheBoardsDuringASwapTakesBothPapersAndLeavesTheKey) {
    reach("piece_seen2", "main3", {{"zoom30"}});
    // The skip arrives while M1 and M2 are still changing places. The pending swap must not
    // disturb the boards it has just solved.
    for (const char* target : {"M1", "M2", "skip"}) click(target);
    player.rest();

    EXPECT_TRUE(flag("success1") && flag("success2"));
    EXPECT_FALSE(player.holds(sunPaper) || player.holds(moonPaper));
    EXPECT_FALSE(shown("hint5") || shown("skip") || shown("video1"));
    EXPECT_TRUE(reachable("pt28"));
}

TEST_F(Level4, ATileGlowsOnlyOnItsRightFaceAndTheSkipLeavesTheWhistle) {
    reach("key_hitted2", "main2", {{"zoom25"}});
    std::vector<bool> glows;
    for (int press = 0; press < 5; ++press) {
        // The glow is read before each click, so the five entries belong to faces 1, 2, 3, 4 and
        // 4. Only face 2 is right, and the fifth click leaves the tile on its last face.
        glows.push_back(clip("N1").glow().has_value());
        click("N1");
    }
    EXPECT_EQ(glows, (std::vector{false, true, false, false, false}));
    EXPECT_EQ(frame("N1"), 4);

    make({{"skip2"}});
    EXPECT_TRUE(flag("puzzlesolved8"));
    EXPECT_FALSE(shown("hint14") || shown("skip2") || shown("video2"));
    EXPECT_TRUE(reachable("pt25"));
}

TEST_F(Level4, ThePostBoxWantsAllFourCardsReadAndTakesThemAllAtOnce) {
    reach("greeting_taken3", "main3", {{"item", "9"}, {"greet1"}, {"greet2"}, {"greet3"}, {"closeBtn"}, {"zoom14"}});
    // These are the right turns, five, six and three, made with one card unread. The same turns
    // open the box further down.
    make({{"N1", "x5"}, {"N2", "x6"}, {"N3", "x3"}});
    EXPECT_FALSE(flag("puzzlesolved5")) << "the card with the cake is still shut";
    click("N1", 12);
    EXPECT_EQ(frame("N1"), clip("N1").frameCount()) << "a dial does not turn back";

    make({{"downbtn"}, {"item", "12"}, {"greet"}, {"closeBtn"}, {"zoom14"}});
    // The new look has set the dials back, which is why the full number of clicks is right again.
    EXPECT_EQ(frame("N1"), 1);
    EXPECT_TRUE(shown("hint9"));
    make({{"N1", "x5"}, {"N2", "x6"}, {"N3", "x3"}});
    EXPECT_TRUE(flag("puzzlesolved5"));
    for (const int card : {9, 11, 12, 13}) EXPECT_FALSE(player.holds(card)) << card;
    EXPECT_TRUE(reachable("pt14"));
}

TEST_F(Level4, EachDoorOpensTheWayForGoodWhicheverCopyWasOpened) {
    reach("key_hitted2", "main1", {{"zoom5"}});
    EXPECT_EQ(view(), "main2") << "the open front door leads straight in";

    make({{"zoom16"}, {"door2"}, {"downbtn"}});
    // The door was opened in its close-up, and the copy in the room must be gone as well, or it
    // would still bar the way to main3.
    EXPECT_FALSE(exists("door2"));
    make({{"main3"}});
    EXPECT_EQ(view(), "main3");
}

TEST_F(Level4, TheWallSwitchShowsTheTheatreEitherWayUntilItsLockIsOpen) {
    reach("key_hitted2", "main3", {{"zoom27"}});
    sounds();
    make({{"wallSwitch.swi1"}});
    EXPECT_EQ(view(), "zoom28");
    EXPECT_EQ(sounds(), Texts{"click_4"});

    make({{"downbtn"}, {"zoom27"}, {"wallSwitch.swi2"}});
    EXPECT_EQ(view(), "zoom28");
    // Throwing the second switch sets its own flag and clears the other, so the two are never read
    // as both thrown at this point.
    EXPECT_TRUE(flag("swi2_click") && !flag("swi1_click"));

    // The clue has been seen, so the lock opens with the light out.
    make({{"downbtn"}, {"zoom29"}, {"N1", "x4"}, {"N2", "x5"}, {"N3", "x7"}, {"N4", "x6"}});
    ASSERT_TRUE(flag("puzzlesolved10"));
    make({{"downbtn"}, {"zoom27"}, {"wallSwitch.swi1"}});
    // With the lock open the switch still works the light, as the label shows, but no longer leads
    // to zoom28.
    EXPECT_EQ(view(), "zoom27");
    EXPECT_EQ(clip("wallSwitch").label(), "a2");
}

TEST_F(Level4, TheFootSwitchSilentlyOpensTheWayToTheTheatre) {
    reach("key_hitted2", "main3");
    EXPECT_FALSE(exists("zoom28"));
    sounds();
    click("footSwitch.swi1", 2);
    player.rest();
    EXPECT_TRUE(flag("swi1_click"));
    // The wall switch is heard as click_4; this one must make no sound at all.
    EXPECT_EQ(sounds(), Texts{});
    EXPECT_EQ(clip("wallSwitch").label(), "a2") << "both switches of the light agree";
    EXPECT_TRUE(flag("clue_seen10"));

    make({{"zoom28"}});
    EXPECT_EQ(view(), "zoom28");
}

TEST_F(Level4, TheStarTellsOnTheThirdPressOfOneLook) {
    // Four presses in all, but only two in each look, so the count must start again when the star
    // is closed. The single press below is the third of the second look.
    reach("star_taken", "main2", {{"item", "18"}, {"star", "x2"}, {"closeBtn"}, {"item", "18"}, {"star", "x2"}});
    EXPECT_FALSE(flag("clue_seen6"));
    make({{"star"}});
    EXPECT_TRUE(flag("clue_seen6"));
}

TEST_F(Level4, TheCrackersTellOnlyWhenAllFourAreInTheirBox) {
    reach("fire_taken3", "main2", {{"item", "21"}});
    EXPECT_TRUE(shown("f1") && shown("f2") && shown("f3"));
    EXPECT_FALSE(shown("f4") || shown("crackerNumbers") || flag("clue_seen7"));

    player.playUntil("clue_seen7");
    EXPECT_TRUE(shown("f4") && shown("crackerNumbers"));
}

TEST_F(Level4, TheArrivalPlaysOnceAndTheBoyEndsTheGameEvenIfHisSceneIsCutShort) {
    playLevel(4);
    wait(1s);
    // A second into the level the arrival still holds input; after the restart below it must be on
    // a2 without playing again.
    EXPECT_TRUE(locked());
    player.playUntil("anim_over1");
    restart();
    EXPECT_EQ(clip("arrival").label(), "a2");

    player.playUntil("finalkey_hitted");
    make({{"main4"}, {"main3"}, {"zoom31"}});
    ASSERT_EQ(clip("boy").label(), "a2");
    drag(player.slotOf(spray), "boy.shit");
    wait(1s);
    EXPECT_EQ(view(), "main4");
    EXPECT_TRUE(locked());

    game().deactivate();
    launch();
    // Unlike restart(), this stops at the start screen and clicks the button itself, so that the
    // end can be checked within 100 ms of that click.
    openLevel(4);
    click("continuebtn");
    wait(100ms);
    EXPECT_EQ(view(), "cong");
}

TEST_F(Level4, ItsPuzzlesSwitchesOpenersAndWhatTheyHandOverAnswerThePressItselfNotTheRelease) {
    struct Press {
        // The flag, the room and the moves bring the game to the part; answered is asked between
        // the press and the release.
        std::string reached, room;
        std::vector<Walkthrough::Move> moves;
        std::string part;
        std::function<bool()> answered;
    };
    // The inner lambda copies the target, because the parameter is gone by the time the check is
    // called.
    const auto taken = [this](const std::string& target) { return [this, target] { return !shown(target); }; };
    // One game runs through all the rows, and playing only goes forward. A new row belongs where
    // the walkthrough reaches its flag, or the part may already be used up.
    const std::vector<Press> presses{
        {"anim_over1", "main1", {{"zoom1"}}, "door", [this] { return flag("door_click"); }},
        {"door_click", "main1", {{"zoom1"}}, "pt1", taken("pt1")},
        {"letter_click", "main1", {{"item", "1"}}, "pt2", taken("pt2")},
        {"letter_click", "main1", {{"zoom2"}}, "N1", [this] { return frame("N1") == 2; }},
        {"puzzlesolved1", "main1", {{"zoom2"}}, "pt3", taken("pt3")},
        {"key_hitted1", "main1", {{"zoom3"}}, "pt4", taken("pt4")},
        {"key_hitted2", "main2", {{"zoom25"}}, "N1", [this] { return frame("N1") == 2; }},
        {"key_hitted2", "main2", {{"zoom19"}}, "S1", [this] { return frame("S1") == 2; }},
        {"key_hitted2", "main3", {{"zoom27"}}, "wallSwitch.swi1", [this] { return flag("swi1_click"); }},
        {"star_taken", "main2", {{"item", "18"}}, "star", [this] { return frame("star") == 2; }},
        {"puzzlesolved6", "main2", {{"zoom19"}}, "pt19", taken("pt19")},
        {"puzzlesolved8", "main2", {{"zoom25"}}, "pt25", taken("pt25")},
        {"piece_taken2", "main3", {{"zoom30"}}, "M1", [this] { return frame("M1.m") == 2; }},
        {"success2", "main3", {{"zoom30"}}, "pt28", taken("pt28")},
    };
    playLevel(4);
    for (const Press& press : presses) {
        player.playUntil(press.reached);
        player.goTo(press.room);
        make(press.moves);
        game().press(press.part);
        // Asked before release(), so a part that answered only on letting go would fail here.
        EXPECT_TRUE(press.answered()) << press.part;
        game().release();
        player.rest();
        // An item's view has to be closed before the next row can walk to its room.
        if (view().starts_with("iner")) make({{"closeBtn"}});
    }
}

TEST_F(Level4, AnItemThatLiesOpenlyIsTakenOnTheClick) {
    reach("whistle_taken1", "main2", {{"zoom6"}});
    game().press("pt6");
    // The opposite of the puzzle parts: the press alone leaves the item lying, and the release
    // takes it.
    EXPECT_TRUE(shown("pt6"));
    game().release();
    EXPECT_FALSE(shown("pt6"));
}

TEST_F(Level4, ATapAnywhereOnAThingOpensItsCloseUp) {
    struct Case {
        const char* room;
        const char* point;
        const char* closeUp;
    };
    // The points are given as "x,y" text in place of a target's name, so the tap goes to whatever
    // takes it at that spot.
    const Case cases[] = {
        {"main1", "300,290", "zoom3"},   // the parcels on the car's roof
        {"main2", "270,120", "zoom23"},  // the window, high above its sill
        {"main2", "500,370", "zoom26"},  // the piano's body, off its dial panel
    };
    reach("key_hitted2", "main1");
    for (const Case& each : cases) {
        player.goTo(each.room);
        click(each.point);
        player.rest();
        EXPECT_EQ(view(), each.closeUp) << each.room << " at " << each.point;
    }
}

TEST_F(Level4, TheCrackerPeepingFromBehindThePotIsOutOfReachUntilThePotIsPushed) {
    reach("fire_taken3", "main2", {{"zoom23"}});
    // Passes both when the cracker is absent and when it is there but covered; the existence check
    // comes first so that reachable() is asked only about a part that is there.
    EXPECT_FALSE(exists("pt23") && reachable("pt23"));
    make({{"pot"}});
    EXPECT_TRUE(reachable("pt23"));
}

TEST_F(Level4, WhatTakesPressesKeepsClearOfTheShellsButtonsAndPanels) {
    struct Fixed {
        const char* what;
        Rect area;
        // Compared with starts_with, so "zoom" covers zoom1, zoom30 and the rest.
        const char* views;  ///< the views that have it, by the start of their names
    };
    const Fixed fixed[] = {
        {"the back arrow", {390, 480, 60, 60}, "zoom"}, {"the close cross", {780, 6, 52, 52}, "iner"},
        {"the top bar", {0, 0, 350, 60}, ""},           {"the top buttons", {532, 6, 214, 52}, ""},
        {"the left buttons", {8, 352, 60, 180}, ""},    {"the inventory", {838, 0, 122, 540}, ""},
        {"the item's name", {480, 494, 374, 36}, ""},
    };
    const auto isTheShells = [](const Target& target) {
        // Takes the name after the last dot. For a path without a dot rfind gives npos, and adding
        // 1 wraps to 0, which keeps the whole path.
        const std::string name = target.path.substr(target.path.rfind('.') + 1);
        for (const char* own : {"gameMc", "downbtn", "closeBtn", "pausebut", "btnMute", "timeText", "txtCoins"})
            if (name == own) return true;
        return name.starts_with("hint") || name.starts_with("skip") || name.starts_with("video") ||
               target.path.find("mcContent") != std::string::npos ||
               target.path.find("mcScrollbar") != std::string::npos;
    };
    // Overlaps are gathered rather than checked one by one, so a single run names every part that
    // lies badly, with its view.
    std::vector<std::string> faults;
    const auto look = [&] {
        if (player.finished()) return;
        for (const Target& target : game().targets()) {
            // Only the innermost targets count, so an enclosing one is not reported for the space
            // around its parts.
            if (!target.innermost || isTheShells(target)) continue;
            for (const Fixed& part : fixed)
                if (view().starts_with(part.views) && target.area.overlaps(part.area))
                    faults.push_back(view() + ": " + target.path + " lies under " + part.what);
        }
    };

    // Each step leaves its view with what it opened; then every close-up is seen again at the end.
    playLevel(4);
    player.rest();
    while (!flag("finalkey_hitted")) {
        player.playStep();
        look();
    }
    for (const char* room : {"main1", "main2", "main3"}) {
        player.goTo(room);
        look();
        std::vector<std::string> closeUps;
        // The paths are collected before any close-up is opened, because moving to another view
        // changes what targets() lists.
        for (const Target& target : game().targets())
            if (target.path.find(".zoom") != std::string::npos) closeUps.push_back(target.path);
        for (const std::string& closeUp : closeUps) {
            player.goTo(room);
            player.make({closeUp});
            look();
        }
    }
    EXPECT_EQ(faults, Texts{});
}

TEST_F(Level4, TheLinkButtonsSendTheGamesLinkAsOneValue) {
    set("share.game_url", "https://g.example/?a=1&b=2");
    set("share.game_name", "Cove & Co");
    set("share.maker_site", "https://maker.example/");
    set("share.titled_page", "https://a.example/sharer.php");
    set("share.status_page", "https://b.example/home");
    set("share.link_page", "https://c.example/share?lang=en");
    openLevel(4);
    Texts atPress;
    for (const char* button : {"shareWithTitle", "shareAsStatus", "google_btn", "makerLogo", "makerLink"}) {
        game().press(button);
        // Taken between press and release, and opened() hands over only what is new since the last
        // call. The check after the loop can therefore show that no release opened anything.
        for (std::string& address : opened()) atPress.push_back(std::move(address));
        game().release();
    }
    EXPECT_EQ(opened(), Texts{}) << "the release opens nothing more";

    // The & inside the game's link becomes %26. Left as it is, it would end the value, and b=2
    // would reach the page as a parameter of its own.
    const std::string link = "https%3A%2F%2Fg.example%2F%3Fa%3D1%26b%3D2";
    // The third page already has a query, so its link is joined with & where the others begin with
    // ?. The logo and the link of the maker both open the same page, hence the repeated last
    // entry.
    EXPECT_EQ(atPress, (Texts{"https://a.example/sharer.php?u=" + link + "&t=Cove%20%26%20Co",
                              "https://b.example/home?status=" + link, "https://c.example/share?lang=en&url=" + link,
                              "https://maker.example/", "https://maker.example/"}));
}

}  // namespace
}  // namespace brindlecove
