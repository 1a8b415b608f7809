#include "level_framework/objects/dial_lock.h"

#include "level_framework/objects/faces.h"
#include "level_framework/objects/scene_object.h"

namespace brindlecove {

void DialLock::arm(SceneObject& object) const {
    for (std::size_t index = 0; index < answer.size(); ++index) {
        Clip& part = object.part(parts, static_cast<int>(index) + 1);
        const int right = part.numberOf(answer[index]);
        object.listen(part, on, [this, &object, &part, right] {
            if (!turnSound.empty()) object.play().playsound(turnSound);
            part.show(part.shows(lastFrame) ? (wraps ? 1 : part.frame()) : part.frame() + 1);
            part.setGlow(part.frame() == right ? glowWhenRight : std::nullopt);
            if (facesOf(object.clip(), parts, answer.size()) == answer && object.play().holds(needs)) {
                object.solve(solved, takes);
            }
        });
    }
}

void DialLock::dress(Clip& clip, bool done) const {
    if (done) showFaces(clip, parts, answer);
}

}  // namespace brindlecove
