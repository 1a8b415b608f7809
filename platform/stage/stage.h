// The display and its one thread of events: the tree of clips, the pointer, timers and the frame tick.
//
// It knows no window and no clock. Whoever runs it reports the pointer and says how much time has passed.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage/clip.h"
#include "platform/stage/pointer.h"
#include "platform/stage/scheduler.h"

namespace brindlecove {

class Stage {
public:
    static constexpr int normalTickRate = 24;

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clip& root() const { return *root_; }
    Pointer& pointer() { return pointer_; }

    /// The language that texts take when they are made.
    const std::string& language() const { return language_; }
    void setLanguage(std::string_view key) { language_ = key; }

    // --- Time ---

    Duration now() const { return scheduler_.now(); }
    void after(Duration delay, Owner& owner, Action action);
    void every(Duration period, Owner& owner, Action action);
    void eachTick(Owner& owner, Action action);

    int tickRate() const { return tickRate_; }
    /// At 0 clips stand still, but timeouts and intervals go on.
    void setTickRate(int perSecond);

    /// When something next happens by itself; never, on a still screen.
    std::optional<Duration> nextDue() { return scheduler_.nextDue(); }
    /// Runs all that is due up to `time`, in order.
    void advanceTo(Duration time);

    // --- Events ---

    /// Runs `event`. Everything that reaches the game from outside must come through here.
    void dispatch(const Action& event);
    /// Lets go of `thing` once the current event has been dispatched, after all that was disposed of before it.
    void dispose(std::shared_ptr<const void> thing);

private:
    friend class Clip;

    struct TickListener : Bond {
        Action action;
    };

    void animate(Clip& clip);
    void requestTick();
    void tick();
    void emptyBin();

    Scheduler scheduler_;
    Pointer pointer_{*this};
    std::string language_;
    std::shared_ptr<Clip> root_;

    int tickRate_ = normalTickRate;
    bool tickRequested_ = false;
    Owner tickOwner_;
    std::vector<std::weak_ptr<Clip>> playing_;
    std::vector<std::weak_ptr<TickListener>> tickListeners_;

    int depth_ = 0;
    std::deque<std::shared_ptr<const void>> bin_;
};

}  // namespace brindlecove
