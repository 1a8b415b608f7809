/*
 * Places the clip at each tick by the eased share of the time gone by, from where it stood at the
 * start; a timeout then puts it at share 1 and reports the arrival.
 */
#include "platform/stage/tween.h"

#include "platform/stage/stage.h"

namespace brindlecove {

void tween(Clip& clip, const Tween& to, Owner& owner, Action arrived) {
    Stage& stage = clip.stage();
    const auto place = [watched = clip.weak_from_this(), to, position = clip.position(),
                        scale = clip.scale()](double timeShare) {
        const auto moved = watched.lock();
        if (!moved || moved->removed()) return false;
        const double t = ease(to.easing, timeShare);
        // From 100 to 200 at an eased share of 0.25: 100 * 0.75 + 200 * 0.25 = 125.
        if (to.position) moved->setPosition(position * (1 - t) + *to.position * t);
        if (to.scale) moved->setScale(scale * (1 - t) + *to.scale * t);
        return true;
    };

    // The steps belong to the timeout that ends them, and so to its owner.
    auto steps = std::make_shared<Owner>();
    stage.eachTick(*steps, [&stage, place, start = stage.now(), time = to.time] {
        place(std::chrono::duration<double>(stage.now() - start) / time);
    });
    stage.after(to.time, owner, [steps, place, arrived = std::move(arrived)] {
        steps->cancel();
        if (place(1) && arrived) arrived();
    });
}

}  // namespace brindlecove
