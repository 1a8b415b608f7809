// Does to a running level what an impatient player and a careless device might, and never waits for anything.
#pragma once

#include <random>

#include "tests/support/game_fixture.h"

namespace brindlecove {

class RandomPlay {
public:
    RandomPlay(GameTest& test, unsigned seed) : test_(test), random_(seed) {}

    /// From 0 to `limit` - 1, the same with every standard library.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    /// Stops early once the level has been left or completed.
    void burst(int actions);

private:
    void act();
    std::string somePoint(bool slot);

    GameTest& test_;
    std::mt19937 random_;
};

}  // namespace brindlecove
