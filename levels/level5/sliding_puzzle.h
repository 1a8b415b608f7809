// A sliding board played by picking two of its cells `i1`..., each of which has a highlight `m`. It is never saved.
#pragma once

#include "level_framework/objects/step.h"
#include "levels/level5/sliding_board.h"

namespace brindlecove::level5 {

struct SlidingPuzzle {
    SlidingBoard start;
    Flag solved;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove::level5
