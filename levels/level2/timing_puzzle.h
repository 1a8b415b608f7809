// Clips that loop by themselves. A click while one passes through its window stops it on its rest pose `s1`.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove::level2 {

struct TimingPuzzle {
    struct Loop {
        std::string_view clip;
        /// The frames of its window, both included. The window may run on over the end of the loop.
        int opens = 0;
        int closes = 0;

        bool inWindow(int frame) const;
    };

    std::vector<Loop> loops;
    Condition needs;  ///< without it every click is a miss
    Flag solved;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
    void dress(Clip& clip, bool done) const;
};

}  // namespace brindlecove::level2
