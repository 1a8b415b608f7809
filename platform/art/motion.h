// Keyframed motion of one piece of art along a timeline.
#pragma once

#include <vector>

#include "platform/art/easing.h"
#include "platform/geometry.h"

namespace brindlecove {

struct Key {
    int frame = 1;
    Easing easing = Easing::Smooth;  ///< of the way to this key
    Point move;
    double turn = 0;
    Point scale{1, 1};
    Point skew;
    double fade = 1;
};

struct Pose {
    Matrix matrix;
    double alpha = 1;
};

struct Motion {
    std::vector<Key> keys;  ///< by rising frame
    Matrix axes;            ///< the artist's coordinates, in which turn, scale and skew are meant
    Point pivot;

    Pose at(int frame) const;
};

}  // namespace brindlecove
