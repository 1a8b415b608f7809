// A keyboard of capitals `A` to `Z`, with a display `txt` and a key `ok`.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove::level1 {

struct LetterKeypad {
    std::string_view word;
    Condition needs;
    Flag solved;
    Items takes;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove::level1
