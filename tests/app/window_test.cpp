// Plays the real window on a virtual X display. The driver plays along, and says what the window should show.

#include <cstring>
#include <thread>

#include "platform/desktop/network_watch.h"
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"
#include "tests/support/process.h"

namespace brindlecove {
namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

/// The limit only keeps a failure from hanging.
bool eventually(const std::function<bool()>& condition) {
    // 600 tries with 100 ms between them give up after about a minute. The condition is tested
    // before the first sleep, so one that already holds costs no wait.
    for (int tries = 0; tries < 600; ++tries, std::this_thread::sleep_for(100ms)) {
        if (condition()) return true;
    }
    return false;
}

bool machineIsOnline() {
    Stage stage;
    Network network;
    const NetworkWatch watch(stage, network);
    return network.reachable();
}

class WindowTest : public GameTest {
protected:
    void SetUp() override {
        // Xvfb writes the number of the display it chose, then a line end. Before the line end has
        // arrived, the number could still be cut short.
        ASSERT_TRUE(eventually([this] { return xServer.output().ends_with('\n'); })) << xServer.errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(xServer.output()));
    }
    void TearDown() override { xServer.terminate(); }

    void xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), {"env", display, "xdotool"});
        Process tool(words);
        EXPECT_EQ(tool.finish(), 0) << tool.errors();
    }

    // Presses the same spot in both. The point is in design units and is scaled to the window's
    // present size: halfway across the design area is x = 350 in a window 700 wide. It is taken
    // before the driver's own click, which may remove the target.
    void clickInBoth(const std::string& target) {
        const Point point = pressPoint(clip(target).stage(), target);
        xdotool({"mousemove", std::to_string(std::lround(point.x * width / designArea.width)),
                 std::to_string(std::lround(point.y * height / designArea.height)), "click", "1"});
        click(target);
    }

    /// Nearly all pixels must be the very same: the two are not in step in what moves by itself.
    bool windowCatchesUp() {
        const Bitmap& expected = game().paint(width, height);
        return eventually([&] {
            // An X window dump, which ends with the pixels.
            const std::string dump = readWholeFile(folder / "Xvfb_screen0").value();
            // The dump covers the whole screen whatever the window's size, at 4 bytes a pixel: its
            // last 1280 x 720 x 4 = 3,686,400 bytes.
            std::vector<std::uint32_t> shown(screenWidth * screenHeight);
            std::memcpy(shown.data(), &dump.at(dump.size() - shown.size() * 4), shown.size() * 4);
            int same = 0;
            auto pixel = expected.pixels.begin();
            // Rows are a screen's width apart while columns stop at the window's width, so the
            // window has to lie in the screen's top left corner.
            for (int y = 0; y < height; ++y) {
                const auto row = shown.begin() + y * screenWidth;
                for (int x = 0; x < width; ++x) same += ((row[x] ^ *pixel++) & 0xFFFFFF) == 0;
            }
            return same > width * height * 0.9;
        });
    }

    Process xServer{
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x720x24", "-fbdir", folder.path()}};
    std::string display;
    int width = screenWidth;
    int height = screenHeight;
};

TEST_F(WindowTest, PlaysFromTheStartToTheLevelList) {
    // SDL never shuts D-Bus down, in case something else in the process uses it.
    const std::string knownLeaks = "LSAN_OPTIONS=suppressions=" + folder.write("leaks", "leak:libdbus-1\n").string();
    Process window({"env", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", display, knownLeaks,
                    "XDG_DATA_HOME=" + folder.path().string(), builtProgram("brindlecove")});
    launch();
    // The window finds out the machine's network state for itself. The driver is given the same
    // state, or just one of them might show the popup.
    game().setNetwork(machineIsOnline());
    toTitle();
    ASSERT_TRUE(windowCatchesUp()) << "title " << window.errors();
    if (shown("internetPopup")) clickInBoth("internetPopup.btnClose");

    clickInBoth("Titlecontinue34");
    ASSERT_TRUE(windowCatchesUp()) << "languages";

    // These change with the real window, since clicks and the expected picture are worked out from
    // them.
    width = 700;
    height = 600;
    xdotool({"search", "--name", "^Brindlecove$", "windowsize", "--sync", "700", "600"});
    ASSERT_TRUE(windowCatchesUp()) << "stretched";

    clickInBoth("Titlecontinue5");
    ASSERT_EQ(screen(), "gameselection");
    ASSERT_TRUE(windowCatchesUp()) << "level list";

    xdotool({"search", "--name", "^Brindlecove$", "windowfocus", "--sync", "key", "--window", "0", "Escape"});
    game().back();
    ASSERT_TRUE(shown("exit_panel"));
    ASSERT_TRUE(windowCatchesUp()) << "exit panel";

    // A search of depth 0 finds the root window. Giving it the focus takes that away from the
    // game, which deactivate() repeats in the driver.
    xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus"});
    game().deactivate();
    ASSERT_TRUE(windowCatchesUp()) << "paused";

    EXPECT_EQ(window.terminate(), 0) << window.errors();
    EXPECT_TRUE(saved(folder / "brindlecove/Brindlecove.conf")->get("LangEnter").toBool());
}

}  // namespace
}  // namespace brindlecove
