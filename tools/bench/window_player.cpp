/*
 * Steers the game through its screens by pressing clips, and times how long a change takes to
 * reach the window. Steps that change screen lean on hurryUntil, which skips game time until the
 * shell's status fits. A press on a clip that cannot be reached throws, so enterLevel counts on
 * the level list being on screen already.
 */
#include "tools/bench/window_player.h"

#include "contract/level.h"
#include "tools/drive/targets.h"

namespace brindlecove {

using namespace std::chrono_literals;

void WindowPlayer::toLevelList() {
    hurryUntil([](const auto& status) { return status.screen == "title"; });
    clickIfReachable("internetPopup.btnClose");
    click("Titlecontinue34");
    click("Titlecontinue5");
}

void WindowPlayer::enterLevel(int level) {
    click("L" + std::to_string(level));
    // The next wait calls value() on the level, which throws while there is none, so a level must
    // be present first.
    hurryUntil([](const auto& status) { return status.level.has_value(); });
    click("playbtn");
    click("backbtn");
    hurryUntil([](const auto& status) { return contract::isPlayView(status.level.value().view); });
}

void WindowPlayer::leaveLevel() {
    stage_.dispatch([this] {
        Clip& game = expectClip(stage_, "gameMc");
        game.setInput(true);
        game.show("cong");
    });
    clickIfReachable("socialPopUps.mcClose");
    click("MainMeneumc");
}

void WindowPlayer::idle(Duration time) {
    bool over = false;
    Owner owner;
    stage_.after(time, owner, [&over] { over = true; });
    while (!over) {
        desktop_.show();
        desktop_.awaitEvents();
        if (device().lifecycle.quitting()) throw DriveError("the window was closed");
    }
}

Duration WindowPlayer::timeToShow(const Action& change) {
    const auto start = std::chrono::steady_clock::now();
    stage_.dispatch(change);
    if (!desktop_.show()) return {};
    // Rounded up, so that a shown change shorter than one tick does not read as zero, which means
    // nothing new was shown.
    return std::chrono::ceil<Duration>(std::chrono::steady_clock::now() - start);
}

void WindowPlayer::click(std::string_view target) {
    stage_.pointer().press(pressPoint(stage_, target));
    stage_.pointer().release();
    desktop_.show();
}

// click throws for a clip that is missing or covered, so a popup that may not be there is tested
// first.
void WindowPlayer::clickIfReachable(std::string_view target) {
    if (const Clip* clip = findClip(stage_, target); clip && canReach(*clip)) click(target);
}

void WindowPlayer::hurryUntil(const std::function<bool(const Shell::Status&)>& arrived) {
    for (int steps = 0; !arrived(shell_.status()); ++steps) {
        // Gives up after 200 skips of 250 ms, which is 50 seconds of game time.
        if (steps == 200) throw DriveError("stuck on screen " + shell_.status().screen);
        desktop_.skip(250ms);
        idle(1ms);
    }
    desktop_.show();
}

}  // namespace brindlecove
