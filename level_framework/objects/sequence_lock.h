// Buttons that must be pressed in one order. A wrong press clears the entry, and does not begin a new one.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove {

struct SequenceLock {
    enum class Feedback : std::uint8_t {
        StaysDown,  ///< a button shows its frame 2 until the entry is cleared
        Animates,   ///< a button plays its frames at every press
    };

    Names buttons;
    Names code;
    Feedback feedback = Feedback::StaysDown;
    Event on = Event::Click;  ///< what enters a button
    Names pressSounds = {"click"};
    Condition needs;
    bool deadWithoutClue = false;  ///< else the buttons work, but even the code opens nothing
    Flag solved;
    Items takes;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove
