// From the start of the app to the level list.
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

using Screens = GameTest;

TEST_F(Screens, TheTitleComesAfterTheIntroAndTheFixedWaits) {
    // 54,000 / 24 is 2,250 ms, so the title is due after 7,450 ms. It must be absent at 7,400 and
    // present at 7,550.
    constexpr Duration due = 5200ms + 54'000ms / 24;
    launch();
    wait(due - 50ms);
    EXPECT_NE(screen(), "title");
    wait(150ms);
    EXPECT_EQ(screen(), "title");
}

// Start-up goes on beneath the pause panel. Coming back to the app does not close the panel, so it
// still covers the title until continu is pressed.
TEST_F(Screens, LeavingTheAppWhileThePanelsLoadPausesButLetsThemFinish) {
    launch();
    waitForScreen("device");
    // The panels take only a few milliseconds to load here.
    while (screen() != "preloader") wait(1ms);
    game().deactivate();
    EXPECT_TRUE(shown("popupMc"));
    game().activate();
    waitForScreen("title");
    EXPECT_TRUE(shown("popupMc"));
    click("continu");
    EXPECT_FALSE(shown("popupMc"));
    click("Titlecontinue34");
    EXPECT_EQ(screen(), "lang");
}

TEST_F(Screens, NoMissingPanelModuleStopsStartUpOrAnyScreen) {
    const auto package = folder / "package";
    // The modules are removed from a copy, which leaves the package that other tests use intact.
    std::filesystem::copy(options.locations.packageDir, package, std::filesystem::copy_options::recursive);
    options.locations.packageDir = package;
    for (const std::string panel :
         {"EARNCOIN", "TUTORIAL", "WALK", "LANGUAGE", "SKIP", "VIDEOHINT", "HINT", "CONFIRM"}) {
        std::filesystem::remove(package / "modules" / (panel + "_panel.mod"));
    }
    toTitle();
    // The order matters: the first two buttons belong to the title and lead off it, and the other
    // three are pressed on the level list, where a panel that cannot load must not block the next
    // press.
    for (const char* button : {"newReleaseButton", "Titlecontinue34", "earnbtn", "set_btn1", "playbtn"}) click(button);
    EXPECT_EQ(screen(), "gameselection");

    // The title's own panel goes last, since the presses above still need its buttons.
    std::filesystem::remove(package / "modules/TITLE_panel.mod");
    launch();
    toLevelList();
}

TEST_F(Screens, APickIsSavedAtOnceButOnlyContinueSkipsTheListNextTime) {
    toTitle();
    click("Titlecontinue34");
    EXPECT_EQ(frame("l1"), 2);
    click("l5");
    click("l20");
    EXPECT_EQ(frame("l5"), 1);
    EXPECT_EQ(clip("Titlecontinue5").label(), "dutch");
    EXPECT_EQ(saved()->get("str3").toText(), "20");

    // The pick was stored as "20", but the list was not left through its own Continue. The next
    // run therefore speaks Dutch already and still shows the list, with l20 marked.
    launch();
    toTitle();
    EXPECT_EQ(clip("Titlecontinue34").label(), "dutch");
    click("Titlecontinue34");
    EXPECT_EQ(frame("l20"), 2);
    click("Titlecontinue5");

    launch();
    toTitle();
    click("Titlecontinue34");
    EXPECT_EQ(screen(), "gameselection");
}

TEST_F(Screens, TheListOpensOnTheCurrentLevelsPageOrElseWhereItWasLeft) {
    struct Case {
        int ssst, opensOn, reopensOn;
    };
    // With ssst 40 the list returns to page 3 even after a step forward. With 0 or 120 it opens on
    // page 1 and, after the same step, reopens on page 2.
    for (const auto [ssst, opensOn, reopensOn] : {Case{0, 1, 2}, {40, 3, 3}, {120, 1, 2}}) {
        writeSave(R"({"tcoin": 0, "LangEnter": true, "ssst": )" + std::to_string(ssst) + '}');
        launch();
        toLevelList();
        EXPECT_EQ(frame("TotalLevel"), opensOn);
        EXPECT_EQ(shown("prevBtn"), opensOn > 1);
        click("nextBtn");
        click("btn_Hme");
        toLevelList();
        EXPECT_EQ(frame("TotalLevel"), reopensOn);
    }
    // These presses go on from page 2, where the last case left the list, and end on the last
    // page, which holds L101 and nothing after it.
    click("nextBtn", 4);
    EXPECT_TRUE(reachable("L101"));
    EXPECT_FALSE(shown("nextBtn") || exists("L102"));
}

TEST_F(Screens, ACompletedTileShowsAsThatEvenIfItIsTheCurrentOne) {
    writeSave(R"({"tcoin": 125, "ssst": 2, "completed": {"Game2": true, "Game4": true, "Game5": false}})");
    toLevelList();
    // Level 2 is both current and completed and shows as completed. An entry that is false, like
    // Game5, counts as not completed.
    EXPECT_EQ((std::vector{frame("L1"), frame("L2"), frame("L4"), frame("L5")}), (std::vector{1, 2, 2, 1}));
    EXPECT_EQ(text("coinTxt"), "125");
}

TEST_F(Screens, TheNetworkNoticeFollowsTheNetworkAndComesBackOnTheTitle) {
    launch();
    game().setNetwork(false);
    toTitle();
    click("internetPopup.btnClose");
    EXPECT_FALSE(shown("internetPopup"));
    game().setNetwork(true);
    // Closing the notice by hand holds only for the present outage; losing the network anew brings
    // it back.
    game().setNetwork(false);
    EXPECT_TRUE(shown("internetPopup"));
    game().setNetwork(true);
    EXPECT_FALSE(shown("internetPopup"));
}

}  // namespace
}  // namespace brindlecove
