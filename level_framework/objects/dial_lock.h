// A row of parts that each turn on by one face at a click. The faces are never saved.
#pragma once

#include <optional>

#include "level_framework/objects/step.h"

namespace brindlecove {

struct DialLock {
    std::string_view parts = "N";  ///< named this and their number, from 1
    std::vector<int> answer;
    bool wraps = false;       ///< else a part stays on its last face until the view is shown anew
    Event on = Event::Click;  ///< what turns a part
    std::string_view turnSound = "click";
    std::optional<Glow> glowWhenRight;
    Condition needs;  ///< the clue; without it even the answer opens nothing
    Flag solved;
    Items takes;
    Names hidesAtSolve;  ///< hints that go at the solving press, before the opening's delay
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
    void dress(Clip& clip, bool done) const;
};

}  // namespace brindlecove
