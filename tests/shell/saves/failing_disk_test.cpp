// A disk that fills up or turns read-only loses nothing that was stored before, and the game plays on.
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mutation.h"
#include "tests/support/shell_play.h"

namespace brindlecove {
namespace {

using Disk = FaultyDisk::State;
using Files = std::map<std::string, std::optional<std::string>>;

class FailingDisk : public GameTest, public testing::WithParamInterface<Disk> {
protected:
    // Maps paths within the data folder to contents, with an empty optional for a file that cannot
    // be read. Comparing two such maps also reveals files that were added, such as leftovers of a
    // write that broke off, or removed.
    Files files() const {
        Files found;
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir())) {
            if (file.is_regular_file()) found[file.path().lexically_relative(dataDir())] = readWholeFile(file.path());
        }
        return found;
    }
    void takeGift() {
        click("earnbtn");
        click("mcGiftBox");
        wait(6500ms);
        click("earnmc1.btnClose");
    }
    /// A game of level 1 in progress, which the shell stores as the app is sent away.
    void playAWhile() {
        playLevel(1);
        wait(3s);
        game().deactivate();
        game().activate();
        click("continu");
        click("MainMeneumc");
        waitForScreen("gameselection");
    }
};

TEST_P(FailingDisk, KeepsWhatWasStoredWhateverIsPlayed) {
    writeSave(R"({"tcoin": 0, "LangEnter": true})");
    toLevelList();
    takeGift();
    playAWhile();
    kill();
    // Taken after kill(), so no running game can still change the files that serve as the
    // yardstick.
    const Files before = files();
    const int coinsBefore = saved()->get("tcoin").toInt(0, 1000, 0);
    // Without coins and a level in progress there would be nothing to lose, and the comparisons
    // below would prove little.
    ASSERT_GT(coinsBefore, 0);
    ASSERT_TRUE((*saved("File1to20.conf")->get("Game1").as<SharedRecord>())->has("saved"));

    // Set in the options, so the disk is already failing when the game starts; setDisk() in the
    // other tests changes it under a running game.
    options.disk = GetParam();
    for (unsigned seed = 1; seed <= seedCount(); ++seed) {
        launch();
        toLevelList();
        playAWhile();
        ShellPlay(*this, seed).burst(60);
        // The yardstick stays the same for all seeds: what a run earns lives in memory only, and
        // the next run starts from the old files again.
        EXPECT_EQ(files(), before) << "seed " << seed;
    }

    options.disk = Disk::Sound;
    launch();
    toLevelList();
    EXPECT_EQ(coins(), coinsBefore);
    // The level's stored progress must still be usable, not merely present, so the game has to
    // offer to continue it.
    openLevel(1);
    EXPECT_TRUE(shown("continuebtn"));
}

TEST_P(FailingDisk, TheNextWriteOnceItWorksAgainStoresWhatWasDoneMeanwhile) {
    writeSave(R"({"tcoin": 0, "LangEnter": true})");
    toLevelList();
    game().setDisk(GetParam());
    takeGift();
    const int earned = coins();
    // The gift's coins count in the game although the file still says 0.
    EXPECT_EQ(saved()->get("tcoin"), Value(0));

    game().setDisk(Disk::Sound);
    click("set_btn1");
    // Any change that is saved will do here. The write carries the coins earned meanwhile along
    // with the sound setting, so a failed write must not be taken for a finished one.
    click("btnMute");
    EXPECT_EQ(saved()->get("tcoin"), Value(earned));
    EXPECT_EQ(saved()->get("effectsoundoff"), Value(false));
}

TEST_P(FailingDisk, ARestoreThatFailsLeavesTheSaveInUse) {
    const std::string backup = R"({"tcoin": 75, "LangEnter": true})";
    folder.write(sharedDir() / "Android/data/com.Vonk.Quorvane/Brindlecove.conf", backup);
    writeSave(R"({"tcoin": 9, "LangEnter": true})");
    toLevelList();
    click("set_btn1");
    click("SaveMe");
    // The disk fails only from here on, with the Backup screen already open, so the restore itself
    // is what goes wrong.
    game().setDisk(GetParam());
    click("RS");
    wait(1s);
    EXPECT_FALSE(shown("RS_POP"));
    EXPECT_EQ(saved()->get("tcoin"), Value(9));

    game().setDisk(Disk::Sound);
    click("ret");
    click("btnMute");
    // After a successful restore the game stops writing its save. A failed one must not have that
    // effect, so the setting is stored and the 9 coins stay.
    EXPECT_EQ(saved()->get("effectsoundoff"), Value(false));
    EXPECT_EQ(coins(), 9);
}

// The function gives the instances readable names in place of numbers.
INSTANTIATE_TEST_SUITE_P(When, FailingDisk, testing::Values(Disk::Full, Disk::ReadOnlyData),
                         [](const auto& test) { return test.param == Disk::Full ? "Full" : "ReadOnlyData"; });

}  // namespace
}  // namespace brindlecove
