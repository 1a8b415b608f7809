/*
 * Starts the game against a local web server that hands out an announcement and a signed module,
 * and checks which slot the title shows, when the module is downloaded and which links may be
 * opened. Most tests announce something, call run() for a fresh start up to the title, and then
 * look at the slot it returns. The server's request log and the data folder outlast a run, so
 * download counts, the stored set number and the cached module carry over to the next run of the
 * same test.
 */
#include "shell/news/promotion.h"

#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

using Addresses = std::vector<std::string>;

const std::string filePath = "/promotion_assets/assets/NewReleaseAlert.xml";
const std::string modulePath = "/NewReleasePromo.mod";

class Promotions : public GameTest {
protected:
    Promotions() {
        useServer(server().address());
        server().serve(modulePath, sign("NewReleasePromo", module));
        announce("2");
    }

    void useServer(const std::string& address) {
        set("servers.promotion", address);
        set("servers.version", address);
        set("servers.promotion_module", joinAddress(address, modulePath));
    }
    /// Slot N leads to `link` followed by N, and promotes this very game if N is in `ownSlots`.
    static std::string announcement(const std::string& setNumber, const std::string& link = "https://example.com/",
                                    std::string_view ownSlots = "") {
        std::string links;
        std::string products;
        for (const char slot : {'1', '2', '3', '4'}) {
            const std::string attribute = std::string(" id") + slot + "='";
            links += attribute + link + slot + "'";
            products += attribute + (ownSlots.find(slot) == std::string::npos ? "other'" : "brindlecove'");
        }
        return "<a><NewLink" + links + "/><PromoID" + products + "/><Changed id='" + setNumber + "'/></a>";
    }
    void announce(const std::string& setNumber, const std::string& link = "https://example.com/",
                  std::string_view ownSlots = "") {
        server().serve(filePath, announcement(setNumber, link, ownSlots));
    }
    /// The slot that a new run shows; 0 for none.
    int run() {
        launch();
        toTitle();
        return exists("newRelease") ? frame("newRelease") : 0;
    }
    // Counts over the whole test, not since the last run, which is why callers compare with an
    // earlier total. The prefix match also counts requests that have something after the path.
    auto downloads() {
        return std::ranges::count_if(server().requests(),
                                     [](const auto& path) { return path.starts_with(modulePath); });
    }
    /// A newer set is announced: the next run downloads the module again and stores the set.
    void expectRenewalBy(const std::string& setNumber, long downloadsSoFar) {
        announce(setNumber);
        EXPECT_NE(run(), 0);
        EXPECT_EQ(downloads(), downloadsSoFar + 1);
        EXPECT_EQ(saved()->get("CurChange"), Value(setNumber));
    }
    // Nothing is opened by the first press alone: the question that follows has to be answered
    // with yes.
    Addresses follow(std::string_view button) {
        click(button);
        click("yes_btn");
        return opened();
    }

    // Both members are set before the constructor's body runs, which signs the module at once.
    const std::string module = readWholeFile(SERVED_MODULES + modulePath).value();
    const std::filesystem::path cache = dataDir() / "NewReleasePromo.mod";
};

// With 3 shown last, a first draw of 3 is dropped and the second draw, 4, is taken. If the second
// draw is 3 again, the result is 2 without a further draw being needed.
TEST(PromotionSlot, IsNeverTheLastRuns) {
    struct Draws : Random {
        // Hands out first, then second, and second again from then on. Drawing until the slot
        // differs would therefore never end in the last two cases.
        int between(int /*low*/, int /*high*/) override { return std::exchange(first, second); }
        int first = 0;
        int second = 0;
    };
    const int cases[][4] = {{0, 3, 1, 3}, {3, 3, 4, 4}, {3, 3, 3, 2}, {1, 1, 1, 2}};
    for (const auto& [last, first, second, slot] : cases) {
        Draws draws;
        draws.first = first;
        draws.second = second;
        EXPECT_EQ(drawPromotionSlot(draws, last), slot) << last << first << second;
    }
}

TEST_F(Promotions, IsShownOnTheTitleAloneAndLeadsToItsSlotsLink) {
    writeSave(R"({"tcoin": 0, "languge": "german", "LangEnter": true})");
    // The slot is drawn, so the expected link is built from the one that run() reports. This call
    // is also what starts the game for the rest of the test.
    const Addresses link{"https://example.com/" + std::to_string(run())};
    EXPECT_FALSE(shown("NewDummy"));
    EXPECT_EQ(text("newRelease") + text("OutMc.txt3"), "Mehr Spiele");
    EXPECT_EQ(follow("newRelease"), link);
    // Following the promotion itself records no event, so the one read further down can only come
    // from newReleaseButton.
    EXPECT_TRUE(events().empty());

    toLevelList();
    EXPECT_FALSE(exists("newRelease"));
    click("btn_Hme");
    EXPECT_EQ(follow("newReleaseButton"), link);
    const AnalyticsEvent event = events().at(0);
    EXPECT_EQ(event.category + '|' + event.action + '|' + event.label,
              "Brindlecove-Title New Release|New Release1|New Release 1");
    EXPECT_FALSE(event.value);
}

TEST_F(Promotions, AModuleThatArrivesOnTheTitleTakesThePlaceholdersPlaceAtOnce) {
    // The answer is held back until resume(), which lets the title come up first with the
    // placeholder on it.
    server().stall(modulePath, sign("NewReleasePromo", module));
    launch();
    // A wait would hold on until the download is over.
    while (screen() != "title") game().outpace(100ms);
    EXPECT_TRUE(shown("NewDummy"));
    server().resume();
    wait(100ms);
    EXPECT_TRUE(exists("newRelease"));
    EXPECT_FALSE(shown("NewDummy"));
}

TEST_F(Promotions, TheModuleIsDownloadedAgainOnlyForANewerSet) {
    const int first = run();
    const int second = run();
    // The slot shown is remembered across runs, and the second run must avoid it while still using
    // the module that the first one downloaded.
    EXPECT_TRUE(first != 0 && second != 0 && first != second) << first << second;
    EXPECT_EQ(downloads(), 1);
    // As text "10" sorts before the stored "2", so this set counts as newer only if the two are
    // compared as numbers.
    expectRenewalBy("10", 1);
}

TEST_F(Promotions, ASetNumberThatIsNoNumberLeavesTheStoredOneAndLaterSetsStillRenew) {
    EXPECT_NE(run(), 0);
    // None of these may be read in part: taking 0x10 for 16 or 2.0.1 for 2.0 would replace the
    // stored 2. The promotion is still shown from the cached module, and a plain 3 is still newer
    // afterwards.
    for (const char* odd : {"soon", "2.0.1", "0x10"}) {
        announce(odd);
        EXPECT_NE(run(), 0) << odd;
        EXPECT_EQ(saved()->get("CurChange"), Value("2")) << odd;
    }
    EXPECT_EQ(downloads(), 1);
    expectRenewalBy("3", 1);
}

TEST_F(Promotions, AnAnnouncementTooLargeForAFewLinesIsNotHeard) {
    // 40 << 20 is 41,943,040 spaces. They go between two tags, where XML allows them, so size is
    // the only thing that is wrong with either file.
    const std::string padding(40 << 20, ' ');
    server().serve(filePath, announcement("5").insert(3, padding));
    server().serve("/Brindlecove.xml", "<version>" + padding + "<New id='99.5'/></version>");
    // A pass sees the title twice, once after the start and once through btn_Hme, so neither way
    // of getting there may take up the news.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(run(), 0);
        wait(1s);
        EXPECT_FALSE(shown("updateNotice"));
        toLevelList();
        click("btn_Hme");
    }
    EXPECT_EQ(downloads(), 0);
    EXPECT_NE(saved()->get("CurChange"), Value("5"));
    EXPECT_NE(saved()->get("IsUpdateClicked"), Value(true));
}

TEST_F(Promotions, TheGameNeverPromotesItself) {
    announce("2", "https://example.com/", "13");
    // The fixture's own seed is the loop variable, so the four launches draw differently. Only
    // slots 2 and 4 are left to draw from.
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        const int slot = run();
        EXPECT_TRUE(slot == 2 || slot == 4) << slot;
    }
    // With the game itself in all four slots there is nothing left to show, even though the module
    // is already in the cache.
    announce("2", "https://example.com/", "1234");
    EXPECT_EQ(run(), 0);
}

TEST_F(Promotions, AModuleThatFailsItsCheckIsNotKept) {
    // The three fail for different reasons: no signature, a signature made for another name, and a
    // proper signature around bytes that are no module.
    for (const std::string& bad : {module, sign("Game6", module), sign("NewReleasePromo", "no module")}) {
        server().serve(modulePath, bad);
        EXPECT_EQ(run(), 0);
        EXPECT_FALSE(std::filesystem::exists(cache));
    }
    // Without a promotion the title's own button still works, but leads to a fixed store address
    // and records no event.
    EXPECT_EQ(follow("newReleaseButton"), Addresses{"https://store.example.com/balloon"});
    EXPECT_TRUE(events().empty());

    server().serve(modulePath, sign("NewReleasePromo", module));
    EXPECT_NE(run(), 0);
    // Four bytes are replaced by four, so the cached file keeps its length and only its content
    // gives it away. The run that finds it shows nothing, and the one after shows the promotion
    // again, so a spoilt copy must not stay in the way.
    folder.write(cache, readWholeFile(cache)->replace(100, 4, "evil"));
    EXPECT_EQ(run(), 0);
    EXPECT_NE(run(), 0);
}

TEST_F(Promotions, OnlyWebLinksAreOpened) {
    // The slot's digit is added to these as well, giving for example mailto:x1. The promotion is
    // still shown and can be pressed; it is the opening that is refused.
    for (const char* link : {"file:///etc/passwd", "market://x", "mailto:x", "--help"}) {
        announce("2", link);
        run();
        EXPECT_EQ(follow("newRelease"), Addresses{}) << link;
    }
}

TEST_F(Promotions, NoServerCanSlowStartUpOrCostThePlayerAnything) {
    // Measures on the game's own clock how long the title takes, then checks that coins, the
    // pending reward and the completed level are untouched. The save is written anew at the start,
    // so one call does not affect the next.
    const auto timeToTitle = [this] {
        writeSave(R"({"tcoin": 40, "IsUpdateClicked": true, "completed": {"Game1": true}})");
        launch();
        const auto start = game().date();
        toTitle();
        const auto taken = game().date() - start;
        wait(1s);
        EXPECT_FALSE(exists("newRelease") || shown("updateNotice"));
        toLevelList();
        EXPECT_EQ(saved()->get("tcoin"), Value(40));
        EXPECT_EQ(saved()->get("IsUpdateClicked"), Value(true));
        EXPECT_EQ(frame("L1"), 2);
        return taken;
    };
    // With no address set there is nothing to ask, which gives the time that the cases below must
    // match exactly.
    useServer("");
    const auto unset = timeToTitle();

    // The temporary server is gone at the end of this statement, so the address is well formed but
    // nobody answers there when the game starts.
    useServer(WebServer().address());
    EXPECT_EQ(timeToTitle(), unset);

    useServer(server().address());
    for (const char* garbage : {"", "\xff\xfe<<", "<html><body>Sign in to continue</body></html>"}) {
        for (const std::string& path : {filePath, modulePath, std::string("/Brindlecove.xml")})
            server().serve(path, garbage);
        EXPECT_EQ(timeToTitle(), unset) << garbage;
    }

    server().stall(filePath, "<never/>");
    launch();
    wait(1s);
    // One second has passed already, so the game gets exactly the start-up time measured without a
    // server, and the title must be up although the answer never came.
    game().outpace(unset - 1s);
    EXPECT_EQ(screen(), "title");
}

}  // namespace
}  // namespace brindlecove
