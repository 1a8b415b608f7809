/*
 * Copies the save to shared storage and back through the Backup screen, the exit panel and
 * start-up, and checks which of the two files wins. The main save lies in the data folder and the
 * backup in the shared one, so either can be removed or spoilt alone. The tests compare raw bytes,
 * because a file that was merely rewritten with equal values would already break the promise that
 * a restore or a failed backup leaves it alone.
 */
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

constexpr std::string_view goodBackup =
    R"({"tcoin": 75, "languge": "greek", "str3": "6", "LangEnter": true, "completed": {"Game2": true}})";

class Backups : public GameTest {
protected:
    std::filesystem::path backupFile() const { return sharedDir() / "Android/data/com.Vonk.Quorvane/Brindlecove.conf"; }
    void writeBackup(std::string_view bytes) const { folder.write(backupFile(), bytes); }
    // A file that cannot be read gives "none", which differs from an empty file's "".
    std::string backup() const { return readWholeFile(backupFile()).value_or("none"); }
    std::string mainSave() const { return readWholeFile(dataDir() / "Brindlecove.conf").value_or("none"); }

    void toBackupScreen() {
        toLevelList();
        click("set_btn1");
        click("SaveMe");
    }
    // Whether the press succeeds, fails or is refused, the progress panel must be gone again after
    // 100 ms.
    void clickAndWait(std::string_view button) {
        click(button);
        wait(100ms);
        EXPECT_FALSE(shown("pros"));
    }
};

TEST_F(Backups, AReinstalledGameComesBackWithCoinsLanguageAndCompletedLevels) {
    writeSave(goodBackup);
    toBackupScreen();
    click("BKS");
    EXPECT_TRUE(shown("pros"));
    waitForScreen("gameselection");
    EXPECT_FALSE(shown("pros"));
    EXPECT_TRUE(shown("settings_panel"));

    kill();
    // Only the shared folder is left, as after a reinstallation, so the coins, language and tile
    // below can come from nowhere else.
    std::filesystem::remove_all(dataDir());
    toLevelList();
    EXPECT_EQ(coins(), 75);
    EXPECT_EQ(game().state().languge, "greek");
    EXPECT_EQ(frame("L2"), 2);
}

TEST_F(Backups, StartUpFallsBackOnTheBackupOnlyWhenItMustAndMay) {
    struct Case {
        std::string_view main, backup;
        bool denied;
        int coins;
    };
    // A save that parses but lacks tcoin counts as unusable, so {"ssst": 3} gives way to the
    // backup's 75 coins. A readable save with 9 coins wins over it, and without the storage
    // permission or with a rubbish backup the game starts at 0.
    for (const Case& c : {Case{"", goodBackup, false, 75}, Case{R"({"ssst": 3})", goodBackup, false, 75},
                          Case{R"({"tcoin": 9)", goodBackup, false, 75}, Case{R"({"tcoin": 9})", goodBackup, false, 9},
                          Case{"", goodBackup, true, 0}, Case{"", "rubbish", false, 0}}) {
        writeSave(c.main);
        writeBackup(c.backup);
        options.denyStorage = c.denied;
        launch();
        toTitle();
        EXPECT_EQ(coins(), c.coins) << c.main << " with " << c.backup;
        // Start-up may read the backup but must not write to it, not even when it is rubbish.
        EXPECT_EQ(backup(), c.backup);
    }
}

TEST_F(Backups, AMissingOrUnusableBackupIsNotRestored) {
    writeSave(R"({"tcoin": 9})");
    toBackupScreen();
    const std::string before = mainSave();
    // The text is written at the end of a pass and tried in the next. The presses therefore meet
    // no file, an empty one, one cut short and one without tcoin, in that order; the last entry is
    // written but not tried.
    for (const char* next : {"", R"({"tcoin": 7)", R"({"ssst": 1})", ""}) {
        clickAndWait("RS");
        click("nofile.btnClose");
        EXPECT_EQ(mainSave(), before);
        writeBackup(next);
    }
    click("ret");
    EXPECT_TRUE(shown("settings_panel"));
}

TEST_F(Backups, AfterARestoreNothingOverwritesTheSaveAndOnlyQuittingLeadsOn) {
    writeSave(R"({"tcoin": 9})");
    writeBackup(goodBackup);
    toBackupScreen();
    clickAndWait("RS");
    // The running game still holds the old 9 coins, and storing them would undo the restore. Hence
    // the level list stays out of reach, and Back and the backup button may change neither file.
    EXPECT_FALSE(reachable("L1") || reachable("clos_btn"));
    game().back();
    clickAndWait("BK_NOW");
    game().back();
    click("RS_CLOSE");
    EXPECT_TRUE(game().hasQuit());
    EXPECT_EQ(mainSave(), goodBackup);
    EXPECT_EQ(backup(), goodBackup);
}

TEST_F(Backups, AnAnswerFromTheNetworkDoesNotWriteOverARestoredSave) {
    set("servers.version", server().address());
    writeSave(goodBackup);
    writeBackup(R"({"tcoin": 3})");
    toLevelList();
    wait(1s);
    // Version 99 is news that the game would note in its save. The title is left at once, so the
    // answer can come in around the restore, and the second of waiting gives a late one time to do
    // harm.
    server().serve("/Brindlecove.xml", R"(<v><New id="99"/></v>)");
    click("btn_Hme");
    toBackupScreen();
    click("RS");
    wait(1s);
    EXPECT_EQ(mainSave(), R"({"tcoin": 3})");
}

TEST_F(Backups, TheExitPanelCallsOnlyASuccessfulBackupComplete) {
    writeSave(R"({"tcoin": 9})");
    toTitle();
    game().back();
    clickAndWait("BK_NOW");
    EXPECT_TRUE(shown("BK_NOW_COMP"));
    const std::string good = backup();
    EXPECT_EQ(good, mainSave());

    // The spoilt file is put under the running game. Copying it would destroy the last good
    // backup, so the press must leave that one as it is.
    writeSave("damaged");
    clickAndWait("BK_NOW");
    EXPECT_FALSE(shown("BK_NOW_COMP"));
    EXPECT_EQ(backup(), good);

    writeSave(good);
    std::filesystem::remove(backupFile());
    // Writing a file below the backup's path makes that path a folder, so no backup can be stored
    // there.
    folder.write(backupFile() / "in the way", "");
    clickAndWait("BK_NOW");
    EXPECT_FALSE(shown("BK_NOW_COMP"));
}

TEST_F(Backups, WithoutThePermissionNothingIsCopied) {
    options.denyStorage = true;
    writeBackup(goodBackup);
    toBackupScreen();
    clickAndWait("BKS");
    clickAndWait("RS");
    EXPECT_EQ(screen(), "Backup");
    EXPECT_EQ(backup(), goodBackup);
    EXPECT_EQ(saved()->get("tcoin"), Value(0));
}

TEST_F(Backups, APermissionGrantedLaterServesTheNextPress) {
    folder.write(sharedDir(), "a file, so nothing can be written below it");
    toBackupScreen();
    std::filesystem::remove(sharedDir());
    // The obstacle is gone, yet the first press afterwards still copies nothing; the second one
    // does.
    clickAndWait("BKS");
    EXPECT_EQ(backup(), "none");
    clickAndWait("BKS");
    EXPECT_EQ(backup(), mainSave());
}

}  // namespace
}  // namespace brindlecove
