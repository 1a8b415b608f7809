/*
 * Checks how coins are earned from the gift box and from videos, down to the saved balance and the
 * wait for the next gift. The tests drive the panel through its buttons while the fixture's clock
 * moves on, then compare the screen with the save file. Helpers build on one another: the panel
 * has to be open before a gift is taken, and a gift is credited only when its opening time has
 * passed.
 */
#include <limits>
#include <set>

#include "shell/coins/gift_box.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

constexpr Duration openingTime = 6500ms;

class EarnCoins : public GameTest {
protected:
    void openPanel() {
        toLevelList();
        click("earnbtn");
    }
    void reopenPanel() {
        click("earnmc1.btnClose");
        click("earnbtn");
    }
    void takeGift() {
        click("mcGiftBox");
        wait(openingTime);
    }
    std::string countdown() { return shown("GiftTimer") ? text("Ttxt1") + text("Ttxt2") + text("Ttxt3") : "none"; }
};

TEST(Gift, TheDrawDecidesAmountAndPicture) {
    // Both ends of each range are tried: draws 1 to 80 give 50 coins, 81 to 95 give 75, 96 to 100
    // give 100.
    const int cases[][3] = {{1, 50, 1}, {80, 50, 1}, {81, 75, 2}, {95, 75, 2}, {96, 100, 3}, {100, 100, 3}};
    for (const auto& [draw, coins, picture] : cases) {
        EXPECT_EQ(Gift::drawn(draw).coins, coins) << draw;
        EXPECT_EQ(Gift::drawn(draw).picture, picture) << draw;
    }
}

TEST_F(EarnCoins, TheGiftShownIsCreditedOnceHoweverThePanelIsHandled) {
    std::set<int> amounts;
    // Each seed starts again from an empty balance. The loop ends once two different amounts have
    // come up, which a constant gift would never reach.
    for (options.seed = 1; amounts.size() < 2; ++options.seed) {
        writeSave(R"({"tcoin": 0, "LangEnter": true})");
        launch();
        openPanel();
        click("mcGiftBox");
        wait(1s);
        reopenPanel();
        click("mcGiftBox");
        wait(3s);
        // Picture 1 stands for 50 coins, 2 for 75 and 3 for 100, as in the table of draws.
        const int amount = 25 + 25 * frame("coinNo");
        EXPECT_EQ(coins(), 0);
        click("earnmc1.btnClose");
        // The waits of 1s, 3s and 2.5s add up to openingTime, so the second click neither restarts
        // the opening nor pays again.
        wait(2500ms);

        ASSERT_EQ(coins(), amount);
        EXPECT_EQ(text("coinTxt"), std::to_string(amount));
        EXPECT_EQ(saved()->get("tcoin"), Value(amount));
        amounts.insert(amount);
    }
}

TEST_F(EarnCoins, AGiftStillOpeningSurvivesLeavingTheListButNotTheApp) {
    openPanel();
    click("mcGiftBox");
    wait(4s);
    launch();
    openPanel();
    EXPECT_EQ(coins(), 0);

    click("mcGiftBox");
    wait(4s);
    const int amount = 25 + 25 * frame("coinNo");
    click("earnmc1.btnClose");
    click("btn_Hme");
    openPanel();
    EXPECT_EQ(coins(), amount);
    EXPECT_EQ(frame("mcGiftBox"), 2);
}

TEST_F(EarnCoins, TheWaitForTheNextGiftFollowsTheWallClockAcrossRuns) {
    openPanel();
    EXPECT_EQ(countdown(), "none");
    takeGift();
    wait(1s);
    EXPECT_EQ(countdown(), "24 :00 :00");
    wait(1s);
    EXPECT_EQ(countdown(), "23 :59 :59");

    const int balance = coins();
    click("mcGiftBox");
    click("mcGiftNotFound.btnClose");
    EXPECT_TRUE(reachable("mcWatchVideo"));

    launch();
    toLevelList();
    const std::chrono::milliseconds given(static_cast<std::int64_t>(saved()->get("GsaveTime").toNumber()));
    const auto lookAfter = [&](std::chrono::milliseconds time) {
        if (shown("txtCoins")) click("earnmc1.btnClose");
        // The shift is relative to the game's present date, so calls may come in any order, even
        // backwards in time.
        game().shiftClock(given + time - game().date());
        click("earnbtn");
        return countdown();
    };
    // Elapsed time counts in whole seconds: 1999ms is 1s, which leaves 59:59 of the last hour.
    EXPECT_EQ(lookAfter(23h + 1999ms), "00 :59 :59");
    // A clock set back before the gift shows the full day, not 29 hours.
    EXPECT_EQ(lookAfter(-5h), "24 :00 :00");
    EXPECT_EQ(lookAfter(86398s), "00 :00 :02");
    wait(2s);
    EXPECT_EQ(countdown(), "none");
    EXPECT_EQ(saved()->get("isGiftBoxAvaiable"), Value(true));
    EXPECT_EQ(saved()->get("GofferTimeFinish"), Value(false));

    EXPECT_EQ(coins(), balance);
    takeGift();
    EXPECT_GE(coins(), balance + 50);
    game().shiftClock(86401s);
    reopenPanel();
    EXPECT_EQ(frame("mcGiftBox"), 1);
}

TEST_F(EarnCoins, TheBalanceStopsAtItsMaximum) {
    // There is room for 7 more coins and the smallest gift is 50, so a plain addition would
    // overflow.
    writeSave(R"({"tcoin": 2147483640})");
    openPanel();
    takeGift();
    EXPECT_EQ(coins(), std::numeric_limits<int>::max());
    EXPECT_EQ(text("earnmc1.txtCoins"), "2147483647");
}

TEST_F(EarnCoins, OnlyAVideoWatchedToItsEndPays) {
    openPanel();
    click("mcWatchVideo");
    wait(5500ms);
    EXPECT_EQ(text("countdown"), "1");
    click("closeVideo");
    wait(1s);
    click("mcWatchVideo");
    game().back();
    wait(10s);
    EXPECT_EQ(coins(), 0);

    click("mcWatchVideo");
    wait(20s);
    EXPECT_FALSE(exists("closeVideo"));
    EXPECT_FALSE(shown("pros1"));
    EXPECT_EQ(saved()->get("tcoin"), Value(5));

    // The frame tick is back, or the box would never finish opening.
    takeGift();
    EXPECT_GE(coins(), 55);
}

}  // namespace
}  // namespace brindlecove
