// The desktop's own loop in a window on a virtual X display.

#include "platform/desktop/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/modules/module.h"
#include "platform/services/whole_file.h"
#include "tests/support/process.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

/// The display lives as long as the program, since SDL lets go of it only at the exit.
std::string startXServer() {
    static Process xServer({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x720x24"});
    // The limit only keeps a failure from hanging.
    for (int tries = 0; tries < 600 && !xServer.output().ends_with('\n'); ++tries) std::this_thread::sleep_for(100ms);
    return xServer.output().ends_with('\n') ? ":" + std::to_string(std::stoi(xServer.output())) : "";
}

class DesktopTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string display = startXServer();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        locations.dataDir = folder / "data";
        locations.sharedDir = folder / "shared";
    }

    TempFolder folder;
    Locations locations = Locations::standard();
};

TEST_F(DesktopTest, PaintsOnlyWhenSomethingChangedEvenAtTickRateZero) {
    Desktop desktop(locations);
    Stage& stage = desktop.device().stage;
    const std::string name = "RewardedVideo";
    const auto module = Module::load(name, readWholeFile(locations.packageDir / "modules" / (name + ".mod")).value());
    Clip& film = stage.root().add(module->make(stage, name));
    stage.setTickRate(0);

    EXPECT_TRUE(desktop.show());
    EXPECT_FALSE(desktop.show()) << "nothing has changed";

    Owner owner;
    stage.after(1s, owner, [&] { film["countdown"].setText("5"); });
    desktop.skip(1s);
    desktop.awaitEvents();
    EXPECT_EQ(film["countdown"].text(), "5") << "the timeout ran at tick rate 0";
    EXPECT_TRUE(desktop.show()) << "and its change is painted";
    EXPECT_FALSE(desktop.show()) << "once";

    stage.dispatch([&] { film.remove(); });
}

}  // namespace
}  // namespace brindlecove
