/*
 * Turns the theatre's light on and off from two linked switches. The state lives in the flags
 * `swi1_click` and `swi2_click`, not in the clips, so arm() and mirror() read it from there. A
 * press sets both flags at once; after throwDelay the switch is redrawn and armed for the opposite
 * press, and turn() brings its twin's copies into line.
 */
#include "levels/level4/light_switch.h"

#include <algorithm>

#include "level_framework/objects/scene_object.h"
#include "levels/level4/data_4.h"

namespace brindlecove::level4 {
namespace {

constexpr std::chrono::milliseconds throwDelay{200};

/// Shows a switch as the flags have it, and listens again where it takes presses.
void turn(Play& play, SceneObject& copy) {
    const Step& step = copy.rules().steps.front();
    copy.armed().cancel();
    step.mirror(copy.clip(), play.progress());
    if (std::ranges::count(copy.rules().playedIn, play.navigation().viewOf(copy.clip())) > 0) step.arm(copy);
}

}  // namespace

void LightSwitch::arm(SceneObject& object) const {
    Play& play = object.play();
    const bool on = play.holds(swi1_click);
    if (on) play.set(seenOn);

    object.listen(object.part(on ? "swi2" : "swi1"), Event::Press, [this, &object, &play, on] {
        if (!pressSound.empty()) play.playsound(pressSound);
        // From off, `on` is false: `swi1_click` becomes true and `swi2_click` false, so mirror()
        // shows "a2".
        play.set(swi1_click, !on);
        play.set(swi2_click, on);
        object.armed().cancel();
        play.stage().after(throwDelay, object.armed(), [this, &object, &play] {
            run(thrown, play, object.clip());
            // `thrown` can change the view, and a removed clip must be neither drawn nor armed.
            if (object.clip().removed()) return;
            mirror(object.clip(), play.progress());
            arm(object);
            if (!twin.empty())
                std::ranges::for_each(play.copiesOf(twin), [&play](SceneObject* other) { turn(play, *other); });
        });
    });
}

void LightSwitch::mirror(Clip& clip, const Progress& progress) {
    clip.show(progress.isSet(swi1_click) ? "a2" : "a1");
}

}  // namespace brindlecove::level4
