// Timeouts and intervals, on a time that passes only when it is told to.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "platform/stage/owner.h"

namespace brindlecove {

using Duration = std::chrono::microseconds;

class Scheduler {
public:
    /// The time since the start.
    Duration now() const { return now_; }
    /// Runs `action` after `delay`, and then every `period` if that is not zero.
    void schedule(Owner& owner, Duration delay, Duration period, Action action);
    std::optional<Duration> nextDue();

    /// Runs the first timer due by `time` and returns true; if there is none, moves on to `time`.
    bool runNext(Duration time);

private:
    struct Timer : Bond {
        Duration period{};
        Action action;
    };

    Duration now_{};
    std::multimap<Duration, std::weak_ptr<Timer>> timers_;
};

}  // namespace brindlecove
