#include "level_framework/objects/dial_lock.h"

#include "level_framework/objects/faces.h"
#include "level_framework/objects/scene_object.h"

namespace brindlecove {

namespace {

/// A part at its end gives a short shake, so that a stuck dial reads as stuck rather than as dead.
void nudge(Play& play, Clip& part, Point home) {
    constexpr double offsets[] = {3, -3, 2, -1, 0};
    int step = 0;
    for (const double offset : offsets) {
        play.stage().after(std::chrono::milliseconds(40 * step++), part.owner(), [&part, home, offset] {
            part.setPosition({home.x + offset, home.y});
        });
    }
}

}  // namespace

void DialLock::arm(SceneObject& object) const {
    for (std::size_t index = 0; index < answer.size(); ++index) {
        Clip& part = object.part(parts, static_cast<int>(index) + 1);
        const int right = part.numberOf(answer[index]);
        const Point home = part.position();  // where a nudge ends, however often it is pressed
        object.listen(part, on, [this, &object, &part, right, home] {
            if (!turnSound.empty()) object.play().playsound(turnSound);
            if (!part.shows(lastFrame)) {
                part.show(part.frame() + 1);
            } else if (wraps) {
                part.show(1);
            } else {
                nudge(object.play(), part, home);
            }
            part.setGlow(part.frame() == right ? glowWhenRight : std::nullopt);
            if (facesOf(object.clip(), parts, answer.size()) == answer && object.play().holds(needs)) {
                if (object.atHome()) effect::hide(hidesAtSolve)(object.play(), object.clip());
                object.solve(solved, takes);
            }
        });
    }
}

void DialLock::dress(Clip& clip, bool done) const {
    if (done) showFaces(clip, parts, answer);
}

}  // namespace brindlecove
