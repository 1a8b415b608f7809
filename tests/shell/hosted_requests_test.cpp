// What a downloaded level gets when it asks for hints, skips, pages and its completion.

#include "platform/services/whole_file.h"
#include "shell/links/solution_pages.h"
#include "tests/shell/modules/asking_level/requests.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

using Texts = std::vector<std::string>;

constexpr Duration videoTime = 7s;
constexpr Duration giftTime = 7s;

class Requests : public GameTest {
protected:
    Requests() {
        const std::string bytes = readWholeFile(SERVED_MODULES "/Game42.mod").value();
        server().serve("/brindlecove_assets/assets1/Game42.mod", sign("Game42", bytes));
    }

    // Writes a save, restarts the game on it and enters level 42. `moreKeys` is pasted into the
    // JSON object behind the balance, so it has to begin with a comma.
    void startWith(int balance, const std::string& moreKeys = "") {
        writeSave(R"({"ssst": 42, "tcoin": )" + std::to_string(balance) + moreKeys + "}");
        launch();
        toLevelList();
        enterLevel();
    }
    void enterLevel() {
        click("L42");
        waitForView("main1");
    }
    void watchVideo() {
        click("mcWatchVideo");
        wait(videoTime);
    }
    std::string answers() { return text("answers"); }
    bool anyDialog() { return reachable("btnConfirm") || reachable("mcWatchVideo"); }
};

TEST_F(Requests, TheExactPriceBuysAndClosingCostsNothing) {
    // Each ware starts with exactly its price. Closing the dialog answers N, confirming answers Y
    // and leaves 0 coins, and the next request meets frame 2, whose closing answers N again.
    for (const auto& [ware, dialog, price] :
         {std::tuple(ask::hint, "mcHintPuzzle", 5), std::tuple(ask::skip, "mcSkipPuzzle", 25)}) {
        startWith(price);
        click(ware);
        EXPECT_EQ(frame(dialog), 1);
        EXPECT_EQ(text("txtCoins"), std::to_string(price));
        // The level's own buttons must be out of reach while a dialog is up, or requests could
        // pile up.
        EXPECT_FALSE(reachable(ware));
        click("btnClose");
        click(ware);
        click("btnConfirm");
        EXPECT_EQ(saved()->get("tcoin"), Value(0));

        click(ware);
        EXPECT_EQ(frame(dialog), 2);
        click("btnClose");
        EXPECT_EQ(answers(), "NYN");
    }
}

TEST_F(Requests, TickingTheBoxSparesOnlyThatDialogsQuestion) {
    startWith(30);
    click(ask::skip);
    click("chk_box");
    // Closing still refuses this request, yet the tick is saved for the next one.
    click("btnClose");
    EXPECT_EQ(saved()->get("dontshow_skipvar"), Value(true));

    click(ask::skip);
    // No question this time: 30 - 25 leaves 5.
    EXPECT_EQ(coins(), 5);
    click(ask::skip);
    // With 5 coins left the price of 25 can't be paid, and that dialog appears in spite of the
    // tick.
    EXPECT_EQ(frame("mcSkipPuzzle"), 2);
    EXPECT_EQ(frame("mcSkipPuzzle.chk_box"), 2);
    click("btnClose");
    click(ask::hint);
    EXPECT_EQ(answers(), "NYN");
    EXPECT_TRUE(reachable("btnConfirm"));
}

TEST_F(Requests, ALevelMayAskAgainFromItsAnswer) {
    startWith(10);
    click(ask::twoHints);
    // The second request is made inside the callback of the first, so the shell must have finished
    // with the first before it calls back. Two hints at 5 use up the 10 coins.
    click("btnConfirm", 2);
    EXPECT_EQ(answers(), "YY");
    EXPECT_EQ(coins(), 0);
}

TEST_F(Requests, EarningThePriceBringsTheDialogBack) {
    startWith(15);
    click(ask::skip);
    click("btnConfirm");
    click("mcWatchVideo");
    EXPECT_TRUE(locked());
    wait(videoTime);
    EXPECT_FALSE(locked());
    // Each video pays 5, so 15 becomes 20 and then 25. Only the second reaches the price, and
    // until then the request stays open without an answer.
    watchVideo();
    EXPECT_EQ(text("mcSkipPuzzle.txtCoins"), "25");
    EXPECT_EQ(answers(), "");
    click("btnConfirm");
    EXPECT_EQ(answers(), "Y");
    EXPECT_FALSE(anyDialog());
}

TEST_F(Requests, CoinsThatArriveAfterTheAnswerChargeNothing) {
    startWith(0, R"(, "dontshow_hintvar": true)");
    click(ask::hint);
    click("btnConfirm");
    click("mcGiftBox");
    watchVideo();
    // The video's 5 coins are taken at once for the hint, without a question because of the saved
    // key. The gift is still opening at this point.
    EXPECT_EQ(coins(), 0);
    wait(giftTime);
    EXPECT_EQ(answers(), "Y");
    // Gifts are 50, 75 or 100. Charging the hint a second time would leave 45, 70 or 95, and each
    // of these fails the check.
    EXPECT_TRUE(coins() >= 50 && coins() % 25 == 0) << coins();
    EXPECT_FALSE(anyDialog());
}

TEST_F(Requests, GivingUpOnEarningEndsTheRequestUnanswered) {
    startWith(0, R"(, "dontshow_hintvar": true)");
    click(ask::hint);
    click("btnConfirm");
    click("mcGiftBox");
    // Closing the earning panel drops the request, so its callback is never called. The gift goes
    // on opening and is credited in full.
    click("btnClose");
    wait(giftTime);
    EXPECT_EQ(answers(), "");
    EXPECT_TRUE(coins() >= 50 && coins() % 25 == 0) << coins();
    EXPECT_FALSE(anyDialog());
}

TEST_F(Requests, ARequestGoesWithItsLevel) {
    startWith(0, R"(, "dontshow_hintvar": true)");
    // The timer has to be started first, since the dialog that follows puts the level's buttons
    // out of reach. It fires while the video is still playing.
    click(ask::menuInOneSecond);
    click(ask::hint);
    click("btnConfirm");
    watchVideo();
    EXPECT_EQ(screen(), "gameselection");
    // The video still pays its 5 coins, but no hint is charged for a level that has gone.
    EXPECT_EQ(coins(), 5);

    // A callback that had been kept would be destroyed now, by code that is gone.
    kill();
}

TEST_F(Requests, SolutionPagesAreConfirmedNotedOnceAndOpenedEveryTime) {
    startWith(0);
    click(ask::pagesThatDoNotExist);
    click(ask::secondVideo);
    EXPECT_EQ(frame("confirmation_mc"), 2);
    click("No_btn");
    // Neither the impossible pages nor a refused one leave a note; the list holds just its initial
    // 0.
    EXPECT_EQ(saved()->get("arrSkipPuzzles"), Value(Value::List{0}));
    click(ask::secondVideo);
    click("yes_btn");

    click(ask::walkthrough);
    click("chk_box");
    click("No_btn");
    // The tick made before refusing spares the question, so both clicks open the page directly,
    // while level 42 is noted once.
    click(ask::walkthrough, 2);
    const std::string walkthrough = "https://www.example.com/brindlecove/walkthrough/42";
    EXPECT_EQ(opened(), (Texts{"https://www.example.com/brindlecove/video/42/2", walkthrough, walkthrough}));
    EXPECT_EQ(saved()->get("arrSkipPuzzles"), Value(Value::List{0, "422"}));
    EXPECT_EQ(saved()->get("arrWalkthroughEnabled"), Value(Value::List{0, 42}));
}

TEST(SolutionVideos, AreCountedByLevel) {
    // Levels outside 1 to 151 have no videos, which the first two cases and the last one pin down.
    const int cases[][2] = {{-3, 0},  {0, 0},   {1, 2},   {91, 2},  {92, 3},  {93, 2},
                            {102, 4}, {106, 6}, {120, 3}, {146, 4}, {151, 3}, {152, 0}};
    for (const auto& [level, videos] : cases) EXPECT_EQ(puzzleVideosOf(level), videos) << level;
}

TEST_F(Requests, ACompletionIsBackedUpAndOffersTheMakersPages) {
    startWith(0, R"(, "dontshow_Confirm": true)");
    click(ask::completion);
    wait(200ms);
    EXPECT_FALSE(shown("pros"));
    const auto backup = readWholeFile(sharedDir() / "Android/data/com.Vonk.Quorvane/Brindlecove.conf");
    EXPECT_NE(backup.value_or("").find("Game42"), std::string::npos);

    const Rect score{280, 40, 400, 250};
    EXPECT_FALSE(clip("socialPopUps").bounds().overlaps(score));
    EXPECT_FALSE(clip("socialPopUps").bounds().overlaps(clip("MoreGames").bounds()));
    click("google_btn");
    click("mcClose");
    EXPECT_FALSE(shown("socialPopUps"));
    // These links ask for confirmation although `dontshow_Confirm` is set in the save; the share
    // page above opened without a question.
    for (const auto& [link, wording] : {std::pair("a1", 1), std::pair("a5", 3)}) {
        click(link);
        EXPECT_EQ(frame("confirmation_mc"), wording);
        click("yes_btn");
    }
    EXPECT_EQ(opened(), (Texts{"https://share.example.net/vonk", "https://store.example.com/tomb",
                               "https://store.example.com/temple"}));
}

TEST_F(Requests, AnalyticsHearOfLanguageGiftLoadAndCompletion) {
    writeSave(R"({"ssst": 41, "tcoin": 0})");
    toTitle();
    click("Titlecontinue34");
    click("l4");
    toLevelList();
    click("earnbtn");
    click("mcGiftBox");
    wait(giftTime);
    click("btnClose");
    enterLevel();
    click(ask::completion);

    Texts heard;
    for (const auto& [category, action, label, value] : events()) {
        heard.push_back(category + ' ' + action + ' ' + label + ' ' + std::to_string(value.value()));
    }
    // The gift is opened before level 42 is entered, so its event still carries the saved level
    // 41. The amount of 75 holds only while the fixture's draw is repeatable.
    EXPECT_EQ(
        heard,
        (Texts{"Brindlecove-LangageSelected french LevelNumfrench 1", "Brindlecove-dailygiftOpen Gift41 Gift 75",
               "Brindlecove-Levelloading Level42 LevelNum42 42", "Brindlecove-LevelComplete Level42 LevelNum42 42"}));
}

}  // namespace
}  // namespace brindlecove
