/*
 * Counts presses that follow the code in order and solves the step at the full count, if the
 * clue's condition holds. The buttons' handlers share one count, which starts at zero whenever the
 * step is armed.
 */
#include "level_framework/objects/sequence_lock.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove {

void SequenceLock::arm(SceneObject& object) const {
    // With no listener added, armNext returns the object to Resting, and the next fun tries again.
    if (deadWithoutClue && !object.play().holds(needs)) return;

    const auto entered = std::make_shared<std::size_t>(0);
    const auto ccfun = [this, &object, entered](std::string_view pressed) {
        for (const std::string_view sound : pressSounds) object.play().playsound(sound);
        // A wrong press resets to 0 even if it is the code's first button: for A, B, C the presses
        // A, B, A leave 0, not 1.
        const bool right = *entered < code.size() && code[*entered] == pressed;
        *entered = right ? *entered + 1 : 0;

        if (feedback == Feedback::Animates) {
            object.part(pressed).playFrom(2);
        } else if (right) {
            object.part(pressed).show(2);
        } else {
            for (const std::string_view button : buttons) object.part(button).show(1);
        }
        if (*entered == code.size() && object.play().holds(needs)) object.solve(solved, takes);
    };
    for (const std::string_view button : buttons) object.listen(object.part(button), on, [=] { ccfun(button); });
}

}  // namespace brindlecove
