// One of the switches of the theatre's light: off on "a1" with the button `swi1`, on on "a2" with `swi2`.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove::level4 {

struct LightSwitch {
    std::string_view pressSound;
    Flag seenOn;            ///< set whenever it is shown turned on
    Effects thrown;         ///< follows a press, and may leave the view before the switch has moved
    std::string_view twin;  ///< the other switch of the same light, which moves with this one where both are in sight
    Opening opening;        ///< never played: a switch is never done

    static Condition done() { return Condition::never(); }
    void arm(SceneObject& object) const;
    static void mirror(Clip& clip, const Progress& progress);
};

}  // namespace brindlecove::level4
