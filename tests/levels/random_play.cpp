/*
 * Throws weighted random input at a level: clicks, drags, broken-off presses, pauses,
 * interruptions and relaunches. One generator supplies every choice, so the order of the draws is
 * part of what a seed repeats.
 */
#include "tests/levels/random_play.h"

namespace brindlecove {

void RandomPlay::burst(int actions) {
    for (; actions > 0 && test_.game().state().level && test_.view() != "cong"; --actions) act();
}

std::string RandomPlay::somePoint(bool slot) {
    auto targets = test_.game().targets();
    std::erase_if(targets, [slot](const Target& target) {
        const auto within = [&](const char* name) { return target.path.find(name) != std::string::npos; };
        // The buttons that leave play get their turn less often, below; quitting is no part of play at all.
        return !target.innermost || within("exit_btn") || within("MainMeneumc") || within("mcContainer.i") != slot;
    });
    // With no target to choose from, the centre of the stage is used and no number is drawn.
    const Point point = targets.empty() ? designArea.centre() : targets[below(targets.size())].point;
    return std::to_string(point.x) + ',' + std::to_string(point.y);
}

void RandomPlay::act() {
    Driver& game = test_.game();
    const std::size_t roll = below(100);
    if (roll < 50) {
        game.click(somePoint(false));
    } else if (roll < 58) {
        game.click(somePoint(true));
    } else if (roll < 72) {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and one seed could otherwise give different drags.
        const std::string from = somePoint(true);
        game.drag(from, somePoint(false));
    } else if (roll < 76) {
        game.press(somePoint(true));
        game.move(somePoint(false));
        game.leave();
    } else if (roll < 93) {
        game.wait(std::chrono::milliseconds(below(1500)));
    } else if (roll < 97) {
        // The press is still held when the game is deactivated, and is released only after it is
        // active again.
        game.press(somePoint(true));
        game.deactivate();
        game.wait(std::chrono::milliseconds(below(800)));
        game.activate();
        game.release();
        test_.click("continu");
    } else if (roll < 98) {
        if (test_.exists("MainMeneumc") && test_.reachable("MainMeneumc")) test_.click("MainMeneumc");
    } else {
        // Half of these relaunches come without the game being deactivated first.
        if (roll == 98) game.deactivate();
        test_.launch();
    }
    if (below(2) == 0) test_.wait(std::chrono::milliseconds(below(300)));
}

}  // namespace brindlecove
