/*
 * Builds the effects that a level's tables list. A factory just captures its arguments and returns
 * a closure; nothing happens until run calls it with the play and the clip. Effects that contain
 * others, such as when and onPress, go back through run, so its check for a removed clip holds at
 * every depth.
 */
#include "level_framework/effects.h"

#include "level_framework/objects/scene_object.h"
#include "level_framework/play.h"

namespace brindlecove {

void run(const Effects& effects, Play& play, Clip& own) {
    for (const Effect& each : effects) {
        // Tested before each effect and not once, since any of them may remove the clip that the
        // next would touch.
        if (!own.removed()) each(play, own);
    }
}

namespace effect {

Effect set(Flag flag, bool value) {
    return [=](Play& play, Clip&) { play.set(flag, value); };
}

Effect sound(std::string_view name) {
    // Captures the view, not its characters, so the name must outlive the effect, as a string
    // literal does. The same goes for the other factories that take names.
    return [=](Play& play, Clip&) { play.playsound(name); };
}

Effect takeAway(Items items) {
    return [items = std::move(items)](Play& play, Clip&) { play.visiblefalse(items); };
}

Effect giveBack(Item item) {
    return [=](Play& play, Clip&) { play.visibletrue(item); };
}

Effect hide(Names buttons) {
    return [buttons = std::move(buttons)](Play& play, Clip&) {
        for (const std::string_view button : buttons) play.gameMc()[button].setVisible(false);
    };
}

Effect showWhen(std::string_view button, Condition condition) {
    return [button, condition = std::move(condition)](Play& play, Clip&) {
        play.gameMc()[button].setVisible(play.holds(condition));
    };
}

Effect showFrame(Frame frame) {
    return [=](Play&, Clip& own) { own.show(frame); };
}

Effect playFrom(Frame frame) {
    return [=](Play&, Clip& own) { own.playFrom(frame); };
}

Effect onPress(std::string_view child, Effects effects) {
    return [child, effects = std::move(effects)](Play& play, Clip& own) {
        own[child].setHand(true);
        own[child].on(Event::Press, [effects, &play, &own] { run(effects, play, own); });
    };
}

Effect resync(std::string_view object) {
    return [=](Play& play, Clip&) {
        for (SceneObject* copy : play.copiesOf(object)) copy->fun();
    };
}

Effect open(std::string_view object, Duration delay) {
    return [=](Play& play, Clip&) {
        for (SceneObject* copy : play.copiesOf(object)) copy->finishStep(delay);
    };
}

Effect showView(std::string_view view) {
    return [=](Play& play, Clip&) { play.showView(view); };
}

Effect closeCloseUp() {
    return [](Play& play, Clip&) { play.navigation().leaveCloseUp(); };
}

Effect endLevel(Duration delay) {
    return [=](Play& play, Clip&) { play.end(delay); };
}

Effect when(Condition condition, Effects effects) {
    return [condition = std::move(condition), effects = std::move(effects)](Play& play, Clip& own) {
        // The condition is tested when the effect runs, so it sees flags set by effects earlier in
        // the same list.
        if (play.holds(condition)) run(effects, play, own);
    };
}

Effect after(Duration delay, Effects effects) {
    return [delay, effects = std::move(effects)](Play& play, Clip& own) {
        // A view's effects get the game clip as `own`, and that clip outlasts the view. The timer
        // is therefore tied to the visit; for an object it is tied to the object's own clip.
        Owner& owner = &own == &play.gameMc() ? play.visit() : own.owner();
        play.stage().after(delay, owner, [effects, &play, &own] { run(effects, play, own); });
    };
}

Effect afterEvenIfLeft(Duration delay, Effects effects) {
    return [delay, effects = std::move(effects)](Play& play, Clip&) {
        // Tied to the whole play, so a change of view doesn't cancel it. The first `own` may be
        // gone by then, which is why it isn't captured.
        play.stage().after(delay, play.owner(), [effects, &play] { run(effects, play, play.gameMc()); });
    };
}

}  // namespace effect
}  // namespace brindlecove
