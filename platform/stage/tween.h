// Moves or scales a clip over time.
#pragma once

#include <optional>

#include "platform/art/easing.h"
#include "platform/stage/clip.h"
#include "platform/stage/scheduler.h"

namespace brindlecove {

struct Tween {
    std::optional<Point> position;
    std::optional<double> scale;
    Duration time{};
    Easing easing = Easing::QuadraticOut;
};

/// Calls `arrived` when the time is up. Stops where it is if `owner` is cancelled or the clip is removed.
void tween(Clip& clip, const Tween& to, Owner& owner, Action arrived = {});

}  // namespace brindlecove
