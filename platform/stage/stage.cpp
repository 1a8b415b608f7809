/*
 * Runs events, timers and frame ticks one after another. Time moves through `advanceTo`, which
 * dispatches the timers as they fall due; the tick is itself such a timer and asks for the next
 * one while clips play or listeners remain. When the outermost dispatch ends, the pointer looks
 * again at what it is over, and then disposed things are let go.
 */
#include "platform/stage/stage.h"

#include <algorithm>

namespace brindlecove {

Stage::Stage() : root_(Clip::makeHolder(*this)) {}

Stage::~Stage() {
    // The clips go while the bin still stands: members die in reverse order, so `bin_` would
    // otherwise be gone before `root_`.
    root_.reset();
    emptyBin();
}

void Stage::after(Duration delay, Owner& owner, Action action) {
    scheduler_.schedule(owner, delay, Duration::zero(), std::move(action));
}

void Stage::every(Duration period, Owner& owner, Action action) {
    scheduler_.schedule(owner, period, period, std::move(action));
}

void Stage::eachTick(Owner& owner, Action action) {
    auto listener = std::make_shared<TickListener>();
    listener->action = std::move(action);
    tickListeners_.push_back(listener);
    owner.keep(std::move(listener));
    requestTick();
}

void Stage::setTickRate(int perSecond) {
    tickRate_ = perSecond;
    tickOwner_.cancel();
    tickRequested_ = false;
    requestTick();
}

void Stage::animate(Clip& clip) {
    const auto isThisClip = [&](const auto& watched) { return watched.lock().get() == &clip; };
    if (std::ranges::none_of(playing_, isThisClip)) playing_.push_back(clip.weak_from_this());
    requestTick();
}

// The tick runs only while something moves, but always on the same grid of times.
void Stage::requestTick() {
    if (tickRequested_ || tickRate_ == 0 || (playing_.empty() && tickListeners_.empty())) return;
    tickRequested_ = true;
    constexpr Duration second = std::chrono::seconds(1);
    // The extra microsecond makes up for rounding down. At 24 per second tick 1 falls at 41666,
    // and 41666 * 24 is still under a million, which would pick tick 1 again with no delay; 41667
    // * 24 is over it, so tick 2 follows at 83333.
    const auto next = (now() + Duration(1)) * tickRate_ / second + 1;
    after(second * next / tickRate_ - now(), tickOwner_, [this] { tick(); });
}

void Stage::tick() {
    tickRequested_ = false;
    // A clip that is started during this tick shows its first frame until the next.
    std::vector<std::shared_ptr<Clip>> clips;
    for (const auto& watched : playing_) {
        if (auto clip = watched.lock(); clip && clip->playing()) clips.push_back(std::move(clip));
    }
    playing_.assign(clips.begin(), clips.end());
    std::erase_if(tickListeners_, [](const auto& watched) { return watched.expired(); });
    requestTick();

    for (const auto& clip : clips) {
        if (clip->playing()) clip->advance();
    }
    // Goes over a copy, because an action may add listeners; those wait for the next tick.
    for (const auto& watched : std::vector(tickListeners_)) {
        if (const auto listener = watched.lock()) listener->action();
    }
}

void Stage::advanceTo(Duration time) {
    for (bool ran = true; ran;) dispatch([&] { ran = scheduler_.runNext(time); });
}

void Stage::dispatch(const Action& event) {
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } const entered{++depth_};

    event();
    if (depth_ > 1) return;
    pointer_.hover();
    emptyBin();
}

void Stage::dispose(std::shared_ptr<const void> thing) {
    bin_.push_back(std::move(thing));
}

void Stage::emptyBin() {
    while (!bin_.empty()) {
        // Its destructor may dispose of more.
        const auto thing = std::move(bin_.front());
        bin_.pop_front();
    }
}

}  // namespace brindlecove
