/*
 * Drives the whole game for a test: it keeps the device's files, settings and clock in `options`
 * and starts a Driver from them. The methods for getting somewhere build on one another, from the
 * title to the level list, a level and its rooms, and reach the Driver through `game()`, which
 * throws while none runs. Waiting moves the game's own time on in fixed steps until a condition
 * holds. Settings and the server have to be in place before `launch`, as a running game does not
 * take them up.
 */
#include "tests/support/game_fixture.h"

#include <iomanip>
#include <sstream>

#include "platform/services/json.h"
#include "platform/services/whole_file.h"

namespace brindlecove {
namespace {

constexpr Duration step = 20ms;

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

GameTest::GameTest() {
    options.locations.dataDir = folder / "data";
    options.locations.sharedDir = folder / "shared";
    options.date = 1'800'000'000s;
}

void GameTest::set(const std::string& key, const std::string& text) {
    setToml(key, (std::ostringstream() << std::quoted(text)).str());
}

void GameTest::setToml(const std::string& key, const std::string& value) {
    // Every override is kept and the file is written whole each time, so a second value for a key
    // replaces the first and the others stay.
    settings_[key] = value;
    std::ostringstream toml;
    for (const auto& [name, setting] : settings_) toml << name << " = " << setting << '\n';
    options.locations.settingsFile = folder.write("settings.toml", toml.str());
}

WebServer& GameTest::server() {
    if (!server_) {
        server_.emplace();
        set("servers.levels", server_->address());
        set("http.ca_file", server_->caFile());
        set("modules.public_key", keys_.publicKey);
    }
    return *server_;
}

std::string GameTest::sign(std::string_view name, std::string_view bytes) const {
    return signModule(name, bytes, keys_.secretKey);
}

SharedRecord GameTest::saved(const std::string& file) const {
    SharedRecord record = recordFromJson(readWholeFile(dataDir() / file).value_or(""));
    if (!record) throw DriveError(file + " is missing or holds no record");
    return record;
}

void GameTest::writeSave(std::string_view text, const std::string& file) const {
    folder.write(dataDir() / file, text);
}

void GameTest::launch() {
    kill();
    driver_.emplace(options);
}

void GameTest::kill() {
    // Carries the clock over, so it must come before the reset: a game killed two hours in starts
    // its next run two hours in, not back at the constructor's date.
    if (driver_) options.date = driver_->date();
    driver_.reset();
}

void GameTest::toTitle() {
    if (!driver_) launch();
    waitForScreen("title");
}

void GameTest::toLevelList() {
    if (!driver_ || (screen() != "lang" && screen() != "gameselection")) {
        toTitle();
        click("Titlecontinue34");
    }
    if (screen() == "lang") click("Titlecontinue5");
    waitForScreen("gameselection");
}

void GameTest::openLevel(int level) {
    toLevelList();
    // The loops page back until the tile exists or `prevBtn` is out of reach, then forward, so the
    // tile is found from whichever page the list shows.
    const std::string tile = "L" + std::to_string(level);
    while (!exists(tile) && reachable("prevBtn")) click("prevBtn");
    while (!exists(tile)) click("nextBtn");
    click(tile);
    waitForView("start");
}

void GameTest::playLevel(int level) {
    // The number counts only if no level is hosted. With one open, play goes on in that level,
    // whatever `level` says.
    if (!driver_ || !game().state().level) openLevel(level);
    if (shown("continuebtn")) {
        click("continuebtn");
    } else {
        click("playbtn");
        click("backbtn");
    }
    waitUntil([this] { return view() != "start" && view() != "inst" && view() != "game"; }, "a room");
}

Driver& GameTest::game() {
    if (!driver_) throw DriveError("the game has not been launched");
    return *driver_;
}

void GameTest::click(std::string_view target, int times) {
    expectFingerSized(target);
    for (int i = 0; i < times; ++i) game().click(target);
}

void GameTest::drag(std::string_view from, std::string_view to) {
    expectFingerSized(from);
    game().drag(from, to);
}

void GameTest::expectFingerSized(std::string_view target) {
    constexpr double fingertip = 48;
    // A target with a comma is a point such as "480,270", which has no size to check.
    if (target.find(',') != std::string_view::npos) return;
    const Clip& clip = this->clip(target);
    const Rect area = clip.bounds();
    // A hidden clip passes here and is left to the driver. The 0.1 leaves room for rounding: 47.95
    // passes, 47.8 throws.
    if (clip.shown() && std::min(area.width, area.height) < fingertip - 0.1) {
        throw DriveError(clip.path() + " is too small for a finger: " + std::to_string(area.width) + " x " +
                         std::to_string(area.height));
    }
}

void GameTest::clickEach(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        click(target);
        settle();
    }
}

void GameTest::waitUntil(const std::function<bool()>& condition, const std::string& what, Duration limit) {
    // The condition is tested before any time passes and once more at the limit: 30 s in steps of
    // 20 ms make at most 1,501 tests and 1,500 waits.
    for (Duration waited{}; !condition(); waited += step) {
        if (waited >= limit) {
            const Shell::Status status = game().state();
            throw DriveError("waited in vain for " + what + " on screen \"" + status.screen + "\"" +
                             (status.level ? ", view " + status.level->view : ""));
        }
        wait(step);
    }
}

void GameTest::waitForScreen(const std::string& label) {
    waitUntil([&] { return screen() == label; }, "screen \"" + label + "\"");
}

void GameTest::waitForView(const std::string& label) {
    waitUntil([&] { return game().state().level && view() == label; }, "view " + label);
}

void GameTest::settle(Duration quiet) {
    Duration unlocked{};
    const auto settled = [&] {
        // Adds one step per test and starts over whenever a level is locked; having no level
        // counts as unlocked. The sum must exceed `quiet`, so 600 ms take 31 unlocked tests in a
        // row, which span 30 waits.
        unlocked = game().state().level && locked() ? Duration::zero() : unlocked + step;
        return unlocked > quiet;
    };
    waitUntil(settled, "the level to take input", quiet + 60s);
}

bool GameTest::reachable(std::string_view target) {
    return canReach(clip(target));
}

Shell::Status::Level GameTest::hosted() {
    const Shell::Status status = game().state();
    if (!status.level) throw DriveError("no level is hosted on screen \"" + status.screen + "\"");
    return *status.level;
}

Outputs& GameTest::outputs() {
    // All three lists are taken from the driver at once, so all are added to what is kept.
    // Otherwise asking for `sounds()` would lose addresses that `opened()` has yet to give.
    const Outputs fresh = game().takeOutputs();
    append(outputs_.sounds, fresh.sounds);
    append(outputs_.opened, fresh.opened);
    append(outputs_.events, fresh.events);
    return outputs_;
}

}  // namespace brindlecove
