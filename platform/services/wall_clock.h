// The date and time. The player can set it back, so time spent in the game is the stage's to tell.
#pragma once

#include <chrono>

namespace brindlecove {

class WallClock {
public:
    virtual ~WallClock() = default;

    /// The time since the start of 1970.
    virtual std::chrono::milliseconds now() const = 0;
};

class SystemClock final : public WallClock {
public:
    std::chrono::milliseconds now() const override;
};

}  // namespace brindlecove
