// One unbroken game, as a new player has it: the first run, a language, the five packaged levels one after another by
// the button on each score screen, on into the first downloaded level, and a restart that remembers it all.
#include "tests/levels/player.h"
#include "tests/support/served_levels.h"

namespace brindlecove {
namespace {

class WholeGame : public GameTest {};

TEST_F(WholeGame, RunsFromTheFirstStartThroughEveryLevelIntoADownloadedOne) {
    serveLevel(*this, 6);
    toTitle();
    click("Titlecontinue34");
    ASSERT_EQ(screen(), "lang");
    click("l20");
    click("Titlecontinue5");
    waitForScreen("gameselection");

    openLevel(1);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(game().state().ssst, level);
        playLevel(level);
        Player player(*this, level);
        player.rest();
        player.playToEnd();
        waitUntil([this] { return reachable("next_level"); }, "the next-level button");
        click("next_level");
        waitForView("start");
    }
    EXPECT_EQ(game().state().ssst, 6);
    EXPECT_EQ(server().requests().size(), 1U) << "only level 6 comes from the file server";
    click("toPlay");

    launch();
    toLevelList();
    EXPECT_EQ(game().state().languge, "dutch");
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(frame("L" + std::to_string(level)), level <= 5 ? 2 : 3) << "the tile of level " << level;
    }
    EXPECT_EQ(saved()->get("levels_completed_totally").toText(), "5");
}

}  // namespace
}  // namespace brindlecove
