// The game's one source of chance.
#pragma once

#include <cstdint>
#include <random>

namespace brindlecove {

class Random {
public:
    virtual ~Random() = default;

    /// A whole number from `low` to `high`, both included, each equally likely.
    virtual int between(int low, int high) = 0;
};

/// Gives the same numbers for the same seed, so that a game can be replayed.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    int between(int low, int high) override;

private:
    std::mt19937 engine_;
};

}  // namespace brindlecove
