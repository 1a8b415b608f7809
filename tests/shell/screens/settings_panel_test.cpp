/*
 * Plays the settings panel through the driver. The set-up goes to the level list and opens the
 * panel, so each test begins with it open, presses by name as a player would, and then compares
 * clip frames, the saved record, the opened addresses or what can be reached. `opened()` empties
 * its list as it is read, so each comparison covers just the presses since the one before.
 */
#include "platform/services/address.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

using Addresses = std::vector<std::string>;

class SettingsScreen : public GameTest {
protected:
    void SetUp() override {
        toLevelList();
        click("set_btn1");
    }
};

TEST_F(SettingsScreen, TheSoundSwitchIsSavedAndShownInTheNextRun) {
    EXPECT_EQ(frame("btnMute"), 1);
    click("btnMute");
    // Go by the values, not the key: the step from frame 1 to 2 saves false, and the step back to
    // frame 1 saves true.
    EXPECT_EQ(saved()->get("effectsoundoff"), Value(false));
    launch();
    toLevelList();
    click("set_btn1");
    EXPECT_EQ(frame("btnMute"), 2);
    click("btnMute");
    EXPECT_EQ(frame("btnMute"), 1);
    EXPECT_EQ(saved()->get("effectsoundoff"), Value(true));
}

TEST_F(SettingsScreen, TheLessonLeadsBackToThePanelWhichStaysUpUntilItIsClosed) {
    const auto upAfterChoosingALanguage = [this] {
        click("settings_panel.lang_btn");
        click("Titlecontinue5");
        return shown("settings_panel");
    };
    EXPECT_FALSE(upAfterChoosingALanguage());

    // The choice above has closed the panel, so it must be opened again.
    click("set_btn1");
    click("playbtn");
    wait(90s);
    EXPECT_EQ(screen(), "helppage");
    wait(1s);
    click("playbtn");
    click("skipbtn");
    EXPECT_TRUE(upAfterChoosingALanguage());

    click("clos_btn");
    click("set_btn1");
    EXPECT_FALSE(upAfterChoosingALanguage());
}

TEST_F(SettingsScreen, LinksOpenAtOnceOrAfterAYes) {
    EXPECT_FALSE(clip("featuredGame").hand());
    EXPECT_TRUE(clip("rate_btn").hand());
    click("rate_btn");
    click("featuredGame");
    EXPECT_EQ(opened(), (Addresses{"https://store.example.com/brindlecove", "https://store.example.com/featured"}));

    click("mcmorebtn");
    EXPECT_EQ(frame("confirmation_mc"), 3);
    click("No_btn");
    click("store2");
    EXPECT_EQ(frame("confirmation_mc"), 1);
    // Empty although two questions were asked: neither asking nor a No opens an address. The
    // question from `store2` still stands, and the next Yes answers it.
    EXPECT_EQ(opened(), Addresses{});
    click("yes_btn");
    click("mcmorebtn");
    click("yes_btn");
    click("clos_btn");
    click("earnbtn");
    click("btnGetPromoCode");
    EXPECT_EQ(opened(), (Addresses{"https://store.example.com/train", "https://store.example.com/search?maker=vonk",
                                   "https://www.example.com/promo-code"}));
}

TEST_F(SettingsScreen, TheFeedbackMailFollowsTheLanguage) {
    click("settings_panel.lang_btn");
    click("l9");
    click("Titlecontinue5");
    click("set_btn1");
    click("contact");
    const std::string address = opened().at(0);
    EXPECT_TRUE(address.starts_with("mailto:support@example.com?cc=")) << address;
    EXPECT_NE(address.find(percentEncode("\r\n안녕하십니까?,\r\n")), std::string::npos) << address;
}

TEST_F(SettingsScreen, BackTogglesTheExitPanelOverWhateverIsOpen) {
    for (const bool open : {true, false, true}) {
        game().back();
        EXPECT_EQ(reachable("exit_btn"), open);
        EXPECT_EQ(reachable("clos_btn"), !open);
    }
    click("enter_inside");
    game().deactivate();
    game().activate();
    // This Back has to raise the exit panel anew for `exit_btn` to be pressed. The loop left it
    // up, so it must have been closed by now.
    game().back();
    EXPECT_FALSE(game().hasQuit());
    click("exit_btn");
    EXPECT_TRUE(game().hasQuit());
}

}  // namespace
}  // namespace brindlecove
