/*
 * Lets a step take items that are let go over it. Each arm gives the object a function that
 * SceneObject::drop calls with the item and its slot; it returns false, with nothing changed, when
 * the item does not fit or does not touch.
 */
#include "level_framework/objects/drop_targets.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove {

void DropTarget::arm(SceneObject& object) const {
    if (onlyAtHome && !object.atHome()) return;
    object.acceptDrops([this, &object, &area = object.part(hitArea)](const Item& dropped, const Clip& slot) {
        if (dropped != item || !slot.overlaps(area)) return false;
        if (lendsOnly) {
            object.play().lend(item);
        } else {
            object.play().visiblefalse({item});
        }
        object.play().set(used);
        object.finishStep();
        return true;
    });
}

Condition ItemBoard::done() const {
    Condition full;
    // With two places the result is solved, or both filled flags together.
    for (const Place& place : places) full = full && place.filled;
    return solved || full;
}

void ItemBoard::arm(SceneObject& object) const {
    object.acceptDrops([this, &object](const Item& dropped, const Clip& slot) {
        Play& play = object.play();
        const auto place = std::ranges::find_if(places, [&](const Place& each) {
            // Filled places are passed over, so if two places fit the same item, the second can
            // take it once the first is full.
            return isAmong(dropped, each.fits) && !play.holds(each.filled) && slot.overlaps(object.part(each.hitArea));
        });
        if (place == places.end()) return false;

        play.visiblefalse({dropped});
        play.set(place->filled);
        Clip& shown = object.part(place->plays);
        shown.show(1);
        shown.playFrom(2);
        if (play.holds(done())) {
            play.set(solved);
            object.finishStep();
        }
        return true;
    });
}

}  // namespace brindlecove
