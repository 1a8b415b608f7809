/*
 * Checks how the shell loads a level's module, runs it, stores its record and unloads it, and how
 * it copes when a download or a module fails. Most tests let a small test level be served by a
 * local server and click its buttons to move between views. That level reports through its text
 * fields and through the environment variable SMALL_LEVEL, which outlives the module and so tells
 * whether its code ever ran. Records are read back from the files on disk, one file for a range of
 * levels.
 */
#include <cstdlib>

#include "platform/modules/module_file.h"
#include "tests/support/served_levels.h"

namespace brindlecove {
namespace {

class Hosting : public GameTest {
protected:
    // The variable belongs to the whole process, so it is reset for each test; otherwise the state
    // left by an earlier one would show through.
    Hosting() { setenv("SMALL_LEVEL", "never loaded", 1); }

    static std::string presence() { return std::getenv("SMALL_LEVEL"); }
    void enter(int level) {
        serveLevel(*this, level);
        openLevel(level);
    }
    int storedPlays(int level, const std::string& file) const {
        return (*saved(file)->get("Game" + std::to_string(level)).as<SharedRecord>())->get("plays").toInt(0, 99, 0);
    }
    // Needs the following level to be served already, unless it comes with the package.
    void next() {
        click("toEnd");
        click("next_level");
        waitForView("start");
    }
    void expectFailure() {
        wait(100ms);
        EXPECT_TRUE(shown("txtInfo1") && reachable("refresBtn") && reachable("Homebtn"));
        EXPECT_FALSE(shown("loadTxt"));
        EXPECT_FALSE(game().state().level);
    }
};

TEST_F(Hosting, ALevelIsUnloadedFromItsOwnHandlerAndComesBackWithFreshStatics) {
    for (int visit = 1; visit <= 3; ++visit) {
        enter(6);
        // The count is a static of the module. It would be 2 on the second visit if the code had
        // stayed in memory, while the stored plays do go up from 1 to 3.
        EXPECT_EQ(text("loads"), "1");
        click("toPlay");
        click("toMenu");
        EXPECT_EQ(presence(), "unloaded");
        // Leaves time for the timers and the tween that the level left running. Any of them that
        // survived would abort the process.
        wait(1s);
        EXPECT_EQ(screen(), "gameselection");
        EXPECT_EQ(storedPlays(6, "File1to20.conf"), visit);
    }
    // One request per visit: the module is downloaded again each time.
    EXPECT_EQ(server().requests().size(), 3U) << "nothing is cached";
}

TEST_F(Hosting, APackagedLevelLoadsOnlyOnceItsCrossingHasBeenShown) {
    toLevelList();
    click("L5");
    EXPECT_FALSE(shown("LoaderBar"));
    wait(3s);
    EXPECT_TRUE(shown("LoaderBar1") && shown("loadTxt"));
    // After 3s the level does not exist yet; the next 200ms bring the end of the crossing and the
    // start view together.
    EXPECT_FALSE(game().state().level);
    wait(200ms);
    EXPECT_EQ(view(), "start");
    EXPECT_FALSE(shown("LoaderBar1") || shown("loadTxt"));
}

TEST_F(Hosting, NoCodeOfAnUntrustedModuleRunsAndRetryStillWorks) {
    const std::string good = builtLevel(6);
    ModuleFile newer = ModuleFile::decode(good);
    ++newer.interfaceVersion;
    ModuleFile codeless = ModuleFile::decode(good);
    codeless.code.clear();
    std::string tampered = sign("Game6", good);
    tampered[tampered.size() / 2] ^= 1;
    // A signed module fits into twice its plain size, but the body made of three copies does not.
    setToml("http.max_bytes", std::to_string(good.size() * 2));
    server();

    toLevelList();
    click("L6");
    expectFailure();
    // In order: unsigned, altered by one bit, another level under its own name, another level
    // signed as this one, a newer interface, no code, not a module, too large, and empty.
    for (const std::string& body : {good, tampered, sign("Game72", builtLevel(72)), sign("Game6", builtLevel(72)),
                                    sign("Game6", newer.encode()), sign("Game6", codeless.encode()),
                                    sign("Game6", "no module"), sign("Game6", good + good + good), std::string()}) {
        server().serve(levelPath(6), body);
        click("refresBtn");
        EXPECT_TRUE(shown("loadTxt"));
        expectFailure();
        // Loading alone would run the module's static constructors and change this value, so a
        // refusal after loading would not pass.
        EXPECT_EQ(presence(), "never loaded");
    }

    // Retry goes on the press, like the home button beside it.
    serveLevel(*this, 6);
    game().press("refresBtn");
    waitForView("start");
}

TEST_F(Hosting, AModuleOfTheWrongLayoutFailsAndIsUnloaded) {
    ModuleFile file = ModuleFile::decode(builtLevel(102));
    // Renamed and properly signed, the module passes the checks and is loaded. It then offers a
    // container where level 6 needs a game clip, so unlike the refused ones it has run and must be
    // unloaded.
    file.name = "Game6";
    server().serve(levelPath(6), sign("Game6", file.encode()));
    toLevelList();
    click("L6");
    expectFailure();
    EXPECT_EQ(presence(), "unloaded");
}

TEST_F(Hosting, WithoutAFileServerATileFailsAtOnceAndHomeLeadsBack) {
    toLevelList();
    click("L7");
    expectFailure();
    click("Homebtn");
    EXPECT_EQ(screen(), "gameselection");
    EXPECT_EQ(frame("L7"), 3);
}

TEST_F(Hosting, ASlowDownloadShowsItsProgressThenTheNoticeAndAStalledOneFails) {
    setToml("http.stall_seconds", "1");
    server().stall(levelPath(6), sign("Game6", builtLevel(6)));
    toLevelList();
    click("L6");
    while (frame("LoaderBar") < 40 && !shown("txtInfo1")) game().outpace(0ms);
    // The loop above did not advance the game's time, so the notice is due at exactly 25s: not at
    // 24,999ms, but 1ms later.
    game().outpace(24'999ms);
    EXPECT_TRUE(shown("LoaderBar"));
    EXPECT_FALSE(shown("weak"));
    game().outpace(1ms);
    EXPECT_TRUE(shown("weak"));
    expectFailure();
    EXPECT_TRUE(shown("LoaderBar") && frame("LoaderBar") >= 40) << "the bar stays where it stopped";
}

TEST_F(Hosting, ADownloadThatCrawlsFailsAndLevelsLeadsBack) {
    setToml("http.stall_seconds", "1");
    server().trickle(levelPath(6), sign("Game6", builtLevel(6)));
    toLevelList();
    click("L6");
    // Without a floor on the speed this would go on for days, so the game's time is not tied to the download's.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!shown("txtInfo1") && std::chrono::steady_clock::now() < giveUp) game().outpace(100ms);
    ASSERT_TRUE(shown("txtInfo1")) << "the download still crawls on";
    expectFailure();
    click("Homebtn");
    EXPECT_EQ(screen(), "gameselection");
}

TEST_F(Hosting, OnlyTheFirstTryOfAVisitWarnsOfASlowConnection) {
    // Longer than the 30s spent below, so the second try is still loading when the notice would
    // have been due.
    setToml("http.stall_seconds", "40");
    server();
    toLevelList();
    click("L6");
    expectFailure();
    server().stall(levelPath(6), sign("Game6", builtLevel(6)));
    click("refresBtn");
    game().outpace(30s);
    EXPECT_TRUE(shown("loadTxt"));
    EXPECT_FALSE(shown("weak"));
}

TEST_F(Hosting, TheNextLevelButtonCrossesIntoTheSecondLayout) {
    // Level 102 has to be on the server before `next` asks for it; `enter` serves level 101
    // itself.
    serveLevel(*this, 102);
    enter(101);
    next();
    EXPECT_EQ(saved()->get("ssst").toNumber(), 102);
    EXPECT_EQ(saved()->get("levels_completed_totally").toText(), "1");

    click("toPlay");
    game().deactivate();
    EXPECT_EQ(storedPlays(102, "File102to120.conf"), 1);
    EXPECT_TRUE(saved("File81to101.conf")->has("Game101"));
    game().activate();
    click("continu");
    // Container and view write to the same field, so calls to either of them show up here in the
    // order they were made.
    EXPECT_EQ(text("calls"), "pause pause removel unpause unpause soundreset resume ");

    click("toEnd");
    EXPECT_EQ(clip("MoreGames").position(), (Point{45, 300}));
}

TEST_F(Hosting, TheOverlayStandsHigherOnLevel72AndGoesOnTheStartView) {
    enter(72);
    click("toEnd");
    click("toEnd");
    EXPECT_EQ(clip("MoreGames").position(), (Point{35, 270}));
    // The end view was reached twice, but the level counts as completed once.
    EXPECT_EQ(saved()->get("levels_completed_totally").toText(), "1");
    click("toStart");
    wait(50ms);
    EXPECT_FALSE(exists("MoreGames"));
}

TEST_F(Hosting, TheLastLevelOffersNoNext) {
    // Levels from 102 on have no tiles, so the chain is followed all the way.
    ModuleFile file = ModuleFile::decode(builtLevel(102));
    // One build is served under fifty names; a module's name must match the level asked for.
    for (int level = 102; level <= 151; ++level) {
        file.name = "Game" + std::to_string(level);
        server().serve(levelPath(level), sign(file.name, file.encode()));
    }
    enter(101);
    while (game().state().ssst < 151) next();
    click("toEnd");
    EXPECT_FALSE(shown("next_level") || shown("nl"));
    EXPECT_TRUE(reachable("a5"));
}

TEST_F(Hosting, APauseOutsidePlayStoresTheRecordButLeavesTheHandlers) {
    enter(6);
    game().deactivate();
    EXPECT_TRUE(saved("File1to20.conf")->has("Game6"));
    game().activate();
    EXPECT_TRUE(shown("popupMc"));
    click("continu");
    // On the start view there is no `removel`, `unpause` or `resume`, in contrast to a pause
    // during play.
    EXPECT_EQ(text("calls"), "pause soundreset ");
}

TEST_F(Hosting, ClosingTheWindowOrQuittingStoresTheLevel) {
    serveLevel(*this, 6);
    for (const bool byExitPanel : {false, true}) {
        launch();
        openLevel(6);
        click("toPlay");
        if (byExitPanel) {
            game().back();
            click("exit_btn");
        } else {
            game().quit();
        }
        EXPECT_TRUE(game().hasQuit());
        // The second round starts from the record stored by the first, so the count goes from 1 to
        // 2.
        EXPECT_EQ(storedPlays(6, "File1to20.conf"), byExitPanel ? 2 : 1);
    }
}

TEST_F(Hosting, StoringKeepsTheOtherLevelsOfTheRangeAndSetsADamagedFileAside) {
    writeSave(R"({"Game3": {"plays": 7}})", "File1to20.conf");
    enter(6);
    click("toMenu");
    EXPECT_EQ(storedPlays(3, "File1to20.conf"), 7);

    const std::string damaged = R"({"Game3": {"plays")";
    writeSave(damaged, "File1to20.conf");
    enter(6);
    click("toPlay");
    game().deactivate();
    // Pausing has already stored the level and moved the damaged file aside. This second store
    // must not replace the copy, which is compared byte for byte below.
    game().quit();
    EXPECT_EQ(readWholeFile(dataDir() / "File1to20.conf.bad"), damaged);
    EXPECT_EQ(storedPlays(6, "File1to20.conf"), 1);
}

}  // namespace
}  // namespace brindlecove
