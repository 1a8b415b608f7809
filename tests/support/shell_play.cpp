/*
 * Plays at random but from a seed, which every choice is drawn from. `burst` does one action at a
 * time, relaunches after a quit and then insists that something can be pressed; the relaunch comes
 * first, as a game that has quit cannot be played on. Presses go straight to the Driver, so the
 * fixture's check for finger size does not apply.
 */
#include "tests/support/shell_play.h"

namespace brindlecove {

void ShellPlay::burst(int actions) {
    for (; actions > 0; --actions) {
        act();
        if (test_.game().hasQuit()) test_.launch();
        expectAWayOn();
    }
}

void ShellPlay::expectAWayOn() {
    const auto pressable = [this] {
        const std::vector<Target> targets = test_.game().targets();
        return std::ranges::any_of(targets, [](const Target& target) { return target.hand; });
    };
    test_.waitUntil(pressable, "something to press", 60s);
}

std::string ShellPlay::somePoint() {
    auto targets = test_.game().targets();
    const bool button = below(4) != 0;
    // Quitting ends all that has been reached, so it is left for the rare turns.
    const bool quits = below(5) == 0;
    std::erase_if(targets, [&](const Target& target) {
        return !target.innermost || (button && !target.hand) || (!quits && target.path.ends_with("exit_btn"));
    });
    // Mostly what has not been pressed yet, so that play gets beyond the first screens.
    auto fresh = targets;
    std::erase_if(fresh, [this](const Target& target) { return pressed_.contains(target.path); });
    if (!fresh.empty() && below(3) != 0) targets = fresh;
    // The filters can leave nothing, and `below(0)` would divide by zero, so the centre is pressed
    // instead.
    if (targets.empty()) return std::to_string(designArea.centre().x) + ',' + std::to_string(designArea.centre().y);
    const Target& chosen = targets[below(targets.size())];
    pressed_.insert(chosen.path);
    return std::to_string(chosen.point.x) + ',' + std::to_string(chosen.point.y);
}

void ShellPlay::act() {
    Driver& game = test_.game();
    const std::size_t roll = below(100);
    if (roll < 60) {
        game.click(somePoint());
    } else if (roll < 67) {
        game.back();
    } else if (roll < 72) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and would change what a seed does.
        const std::string from = somePoint();
        game.drag(from, somePoint());
    } else if (roll < 84) {
        game.wait(std::chrono::milliseconds(below(3000)));
    } else if (roll < 90) {
        game.deactivate();
        game.wait(std::chrono::milliseconds(below(2000)));
        game.activate();
    } else if (roll < 94) {
        game.setNetwork(below(2) == 0);
    } else if (roll < 97) {
        // From 10 hours back to 39 hours ahead, so the clock may also go backwards.
        game.shiftClock(std::chrono::hours(below(50)) - std::chrono::hours(10));
    } else if (roll < 99) {
        game.quit();
    } else {
        test_.launch();
    }
    // Asks `test_` again, because `launch` replaces the Driver that `game` refers to.
    if (below(2) == 0 && !test_.game().hasQuit()) test_.wait(std::chrono::milliseconds(below(400)));
}

}  // namespace brindlecove
