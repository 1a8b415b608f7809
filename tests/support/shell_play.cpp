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
    std::erase_if(targets, [button](const Target& target) { return !target.innermost || (button && !target.hand); });
    const Point point = targets.empty() ? designArea.centre() : targets[below(targets.size())].point;
    return std::to_string(point.x) + ',' + std::to_string(point.y);
}

void ShellPlay::act() {
    Driver& game = test_.game();
    const std::size_t roll = below(100);
    if (roll < 55) {
        game.click(somePoint());
    } else if (roll < 65) {
        game.back();
    } else if (roll < 70) {
        const std::string from = somePoint();
        game.drag(from, somePoint());
    } else if (roll < 82) {
        game.wait(std::chrono::milliseconds(below(3000)));
    } else if (roll < 87) {
        game.deactivate();
        game.wait(std::chrono::milliseconds(below(2000)));
        game.activate();
    } else if (roll < 90) {
        game.setNetwork(below(2) == 0);
    } else if (roll < 92) {
        game.shiftClock(std::chrono::hours(below(50)) - std::chrono::hours(10));
    } else if (roll < 96) {
        game.quit();
    } else {
        test_.launch();
    }
    if (below(2) == 0 && !test_.game().hasQuit()) test_.wait(std::chrono::milliseconds(below(400)));
}

}  // namespace brindlecove
