/*
 * Keeps timers sorted by due time and runs them one at a time, holding them weakly so that those
 * whose owner has ended just expire.
 */
#include "platform/stage/scheduler.h"

namespace brindlecove {

void Scheduler::schedule(Owner& owner, Duration delay, Duration period, Action action) {
    auto timer = std::make_shared<Timer>();
    timer->period = period;
    timer->action = std::move(action);
    timers_.emplace(now_ + delay, timer);
    owner.keep(std::move(timer));
}

std::optional<Duration> Scheduler::nextDue() {
    while (!timers_.empty() && timers_.begin()->second.expired()) timers_.erase(timers_.begin());
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first);
}

bool Scheduler::runNext(Duration time) {
    const auto due = nextDue();
    if (!due || *due > time) {
        now_ = std::max(now_, time);
        return false;
    }
    now_ = *due;
    const auto timer = timers_.begin()->second.lock();
    timers_.erase(timers_.begin());
    // Rearmed from the due time, not from `time`, so that nothing drifts: a period of 100 due at
    // 200 comes next at 300, even when called with 1000.
    if (timer->period > Duration::zero()) {
        timers_.emplace(now_ + timer->period, timer);
    } else {
        timer->spent = true;
    }
    timer->action();
    return true;
}

}  // namespace brindlecove
