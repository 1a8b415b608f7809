/*
 * Arms the steps that need no puzzle. Reveal and Consequence finish while being armed if their
 * condition holds, and otherwise do nothing until armed again; Opener waits for its event and sets
 * its flag before finishing.
 */
#include "level_framework/objects/simple_steps.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove {

StatePicture pickUp(Item item, std::string_view target) {
    return {.opening = {.gives = {{target, item}}}};
}

void Reveal::arm(SceneObject& object) const {
    if (object.play().holds(needs)) object.finishStep({}, seen);
}

void Consequence::arm(SceneObject& object) const {
    if (object.play().holds(of)) object.finishStep();
}

void Opener::arm(SceneObject& object) const {
    object.listen(object.part(target), on, [this, &object] {
        if (!pressSound.empty()) object.play().playsound(pressSound);
        object.play().set(opened);
        object.finishStep();
    });
}

}  // namespace brindlecove
