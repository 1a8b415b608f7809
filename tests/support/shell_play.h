// Does to the whole game what an impatient player and a careless device might: presses anything that takes a press,
// Back, the app sent away and brought back, the window closed, the process killed. Never waits for anything.
#pragma once

#include <random>
#include <set>
#include <string>

#include "tests/support/game_fixture.h"

namespace brindlecove {

class ShellPlay {
public:
    ShellPlay(GameTest& test, unsigned seed) : test_(test), random_(seed) {}

    std::size_t below(std::size_t limit) { return random_() % limit; }
    /// A relaunch follows a quit, so the game runs at the end of each action.
    void burst(int actions);
    /// Throws unless something can be pressed now or comes to be within a minute of the game's time.
    void expectAWayOn();

private:
    void act();
    /// The middle of a reachable target: a button more often than not.
    std::string somePoint();

    GameTest& test_;
    std::mt19937 random_;
    std::set<std::string> pressed_;
};

}  // namespace brindlecove
