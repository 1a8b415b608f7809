/*
 * Checks how two versions are compared, and how the news of a newer one leads to a reward after
 * the update. startWithNewest() serves a version file, starts the game and gives the answer time
 * to reach the title. The save's IsUpdateClicked ties the two halves together: an announcement
 * sets it, and the level list later offers the reward if it is set and the file names the running
 * version.
 */
#include "shell/news/updates.h"

#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

class NewVersion : public GameTest {
protected:
    void startWithNewest(const std::string& version) {
        server().serve("/Brindlecove.xml", "<version><New id=\"" + version + "\"/></version>");
        set("servers.version", server().address());
        launch();
        toTitle();
        wait(100ms);
    }
};

TEST(Versions, CompareAsDecimalNumbers) {
    EXPECT_TRUE(isOlderVersion("1.4", "1.5"));
    // 1.10 is read as the decimal 1.1 and is therefore older than 1.9, and 1.50 equals 1.5. Text
    // with two points is no number and makes neither side older.
    EXPECT_TRUE(isOlderVersion("1.10", "1.9"));
    EXPECT_TRUE(isOlderVersion("9", "10"));
    for (const char* other : {"1.5", "1.50", "1.4", "2.0.1", "", "new"})
        EXPECT_FALSE(isOlderVersion("1.5", other)) << other;
    EXPECT_FALSE(isOlderVersion("2.0.1", "3"));
}

TEST_F(NewVersion, ANewerOneIsAnnouncedOnEveryVisitOfTheTitle) {
    startWithNewest("99.5");
    EXPECT_EQ(saved()->get("IsUpdateClicked"), Value(true));
    click("goStoreBtn");
    EXPECT_EQ(opened(), std::vector<std::string>{"https://store.example.com/brindlecove"});
    click("closeBtn");

    toLevelList();
    EXPECT_FALSE(shown("rewardPanel"));
    click("btn_Hme");
    wait(100ms);
    EXPECT_TRUE(shown("updateNotice"));
    ASSERT_EQ(server().requests().size(), 2);
    // The same file is asked for under two different addresses, so a cache that goes by address
    // cannot answer the second visit with the first one's reply.
    EXPECT_NE(server().requests()[0], server().requests()[1]);
}

TEST_F(NewVersion, TheRewardIsPaidOnceAndOnlyForTheVersionAnnounced) {
    writeSave(R"({"tcoin": 7, "IsUpdateClicked": true})");
    // An added zero turns a version such as 1.5 into 1.50, which is the same decimal but not the
    // same text, and earns nothing.
    for (const std::string& other : {std::string("0.9"), std::string(appVersion) + "0"}) {
        startWithNewest(other);
        toLevelList();
        EXPECT_FALSE(shown("rewardPanel")) << other;
    }

    startWithNewest(std::string(appVersion));
    toLevelList();
    click("claim");
    // The reward is 50 coins on top of the 7 in the save.
    EXPECT_EQ(text("coinTxt"), "57");

    startWithNewest(std::string(appVersion));
    toLevelList();
    EXPECT_FALSE(shown("rewardPanel"));
    EXPECT_EQ(coins(), 57);
}

TEST_F(NewVersion, AFileThatArrivesOnTheLevelListStillOffersTheReward) {
    writeSave(R"({"tcoin": 0, "LangEnter": true, "IsUpdateClicked": true})");
    startWithNewest("0.9");
    toLevelList();
    // Served only after the title has been passed once, and the title is then left without a wait.
    // The answer thus arrives on the level list, which has to bring up the panel by itself.
    server().serve("/Brindlecove.xml", "<version><New id=\"" + std::string(appVersion) + "\"/></version>");
    click("btn_Hme");
    click("Titlecontinue34");
    EXPECT_FALSE(shown("rewardPanel"));
    wait(100ms);
    EXPECT_TRUE(shown("rewardPanel"));
}

}  // namespace
}  // namespace brindlecove
