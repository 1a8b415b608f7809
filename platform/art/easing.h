// The ways from one value to another, for drawn motion and for tweens.
#pragma once

#include <cmath>
#include <cstdint>

namespace brindlecove {

enum class Easing : std::uint8_t { Smooth, Linear, QuadraticIn, QuadraticOut, ExponentialOut, Jump };

/// How much of the way is covered when the share `t` of the time has passed.
inline double ease(Easing easing, double t) {
    if (t >= 1) return 1;
    switch (easing) {
    case Easing::Smooth: return t * t * (3 - 2 * t);
    case Easing::QuadraticIn: return t * t;
    case Easing::QuadraticOut: return t * (2 - t);
    case Easing::ExponentialOut: return 1 - std::exp2(-10 * t);
    case Easing::Jump: return 0;
    case Easing::Linear: break;
    }
    return t;
}

}  // namespace brindlecove
