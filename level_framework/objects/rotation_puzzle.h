// Tiles `i1`... in overlapping rings, each of which its button `n1`... turns by one place.
#pragma once

#include "level_framework/objects/faces.h"
#include "level_framework/objects/step.h"

namespace brindlecove {

/// The numbers of a ring's tiles, in the order in which a turn passes the faces on.
using Ring = std::vector<int>;

Faces turned(Faces faces, const Ring& ring);

struct RotationPuzzle {
    std::vector<Ring> rings;
    Faces start;
    Faces goal;
    Event on = Event::Click;  ///< what turns a ring
    Condition needs;
    Flag solved;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
    void dress(Clip& clip, bool done) const;
};

}  // namespace brindlecove
