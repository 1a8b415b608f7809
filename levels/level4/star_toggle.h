// The toy star: each press on `star` moves it and its lamps `star1` on by a frame, until they show their clue.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove::level4 {

struct StarToggle {
    int clueFrame = 0;
    Flag seen;
    Opening opening;  ///< never played: the star starts dark at every look

    static Condition done() { return Condition::never(); }
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove::level4
