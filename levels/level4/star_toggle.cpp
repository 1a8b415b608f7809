/*
 * Moves the star and its lamps on together, stopping at each clip's last frame. With `clueFrame` 4
 * and lamps on frame 1, the third press sets `seen`.
 */
#include "levels/level4/star_toggle.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove::level4 {

void StarToggle::arm(SceneObject& object) const {
    Clip& star = object.part("star");
    Clip& lamps = object.part("star1");
    object.listen(star, Event::Press, [this, &play = object.play(), &star, &lamps] {
        play.playsound("click");
        for (Clip* each : {&star, &lamps}) each->show(std::min(each->frame() + 1, each->frameCount()));
        if (lamps.shows(clueFrame)) play.set(seen);
    });
}

}  // namespace brindlecove::level4
