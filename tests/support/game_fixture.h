// The fixture of tests that play the whole game through the driver, in folders of their own.
//
// Whatever a player could not do throws, and so fails the test with the reason. tools/drive/targets.h says how
// targets are named.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"
#include "tests/support/web_server.h"
#include "tools/drive/driver.h"

namespace brindlecove {

using namespace std::chrono_literals;

class GameTest : public testing::Test {
public:
    GameTest();

    // --- The device: changes count from the next launch ---

    std::filesystem::path dataDir() const { return options.locations.dataDir; }
    std::filesystem::path sharedDir() const { return options.locations.sharedDir; }
    /// Overrides a text setting.
    void set(const std::string& key, const std::string& text);
    /// Overrides a setting of any type: `setToml("http.max_bytes", "100")`.
    void setToml(const std::string& key, const std::string& value);
    /// Starts with its first use, and is set as the file server, with its certificate and signing key trusted.
    WebServer& server();
    /// A module's bytes as that server's owner would sign them.
    std::string sign(std::string_view name, std::string_view bytes) const;

    /// A file of the data folder as a record. Throws if it is none.
    SharedRecord saved(const std::string& file = "Brindlecove.conf") const;
    void writeSave(std::string_view text, const std::string& file = "Brindlecove.conf") const;

    // --- Getting somewhere: each goes on from wherever an earlier one has stopped ---

    /// Starts the game anew on the same files and clock, killing it first if it runs. No time passes.
    void launch();
    void kill();
    void toTitle();
    /// Confirms the language on a first run.
    void toLevelList();
    /// To the level's start screen.
    void openLevel(int level);
    /// Into its rooms: continues a game in progress, or else begins a new one.
    void playLevel(int level);

    // --- Playing: only the waits let time pass ---

    /// For everything that has no short form here.
    Driver& game();
    /// By name, only a target that a finger can hit: 48 x 48 at least.
    void click(std::string_view target, int times = 1);
    /// Lets each click's effect settle before the next.
    void clickEach(std::initializer_list<std::string_view> targets);
    void drag(std::string_view from, std::string_view to);
    void wait(Duration time) { game().wait(time); }
    /// Throws, naming `what` and the screen, if it has not come true within `limit` of the game's time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, Duration limit = 30s);
    void waitForScreen(const std::string& label);
    void waitForView(const std::string& label);
    /// Waits until the hosted level has taken input for `quiet` on end.
    void settle(Duration quiet = 600ms);

    // --- Looking ---

    const Clip& clip(std::string_view target) { return game().clip(target); }
    /// Throws if there is no such clip, so that a misspelt name cannot pass for a hidden one.
    bool shown(std::string_view target) { return clip(target).shown(); }
    bool exists(std::string_view target) { return game().find(target) != nullptr; }
    bool reachable(std::string_view target);
    int frame(std::string_view target) { return clip(target).frame(); }
    std::string text(std::string_view target) { return clip(target).text(); }

    std::string screen() { return game().state().screen; }
    int coins() { return game().state().totalCoins; }
    // These throw unless a level is hosted.
    std::string view() { return hosted().view; }
    bool locked() { return hosted().locked; }
    SharedRecord record() { return hosted().record; }
    bool flag(std::string_view key) { return record()->get(key).toBool(); }

    // Each gives what is new since it was last called.
    std::vector<std::string> sounds() { return std::exchange(outputs().sounds, {}); }
    std::vector<std::string> opened() { return std::exchange(outputs().opened, {}); }
    std::vector<AnalyticsEvent> events() { return std::exchange(outputs().events, {}); }

    TempFolder folder;
    VirtualDeviceOptions options;

private:
    /// Throws if a named target is shown but smaller than a fingertip: everything a test presses, play needs.
    void expectFingerSized(std::string_view target);
    Shell::Status::Level hosted();
    Outputs& outputs();

    SigningKeys keys_ = makeSigningKeys();
    std::map<std::string, std::string> settings_;
    std::optional<WebServer> server_;
    std::optional<Driver> driver_;
    Outputs outputs_;
};

}  // namespace brindlecove
