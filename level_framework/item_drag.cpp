/*
 * Turns presses on the inventory's slots into examining or dragging. downFun fills grasp_, upFun
 * offers the item to the play on release, and upFun1 handles the pointer leaving the stage. grasp_
 * is empty while nothing is held, and the handlers that end a drag test it first.
 */
#include "level_framework/item_drag.h"

#include "level_framework/play.h"

namespace brindlecove {

void ItemDrag::listen(Owner& input) {
    const auto& slots = play_.panel().slots();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->on(Event::Press, input, [this, index](Clip&) { downFun(index); });
    }
    play_.gameMc().on(Event::Release, input, [this](Clip&) { upFun(); });
    play_.gameMc().on(Event::Leave, input, [this](Clip&) { upFun1(); });
}

void ItemDrag::downFun(std::size_t index) {
    const Item item = play_.inventory().held().at(index).item;
    const auto& table = play_.rules().examinable;
    const auto entry = std::ranges::find_if(table, [&](const Examinable& each) { return isAmong(item, each.items); });
    const bool examinable = entry != table.end();
    if (examinable && !play_.examining() && play_.holds(entry->needs)) return play_.examine(item, entry->view);
    // Reached when examining isn't possible just now; the item can then be dragged only if its
    // entry allows that.
    if (examinable && !entry->draggedToo) return;

    Clip& slot = *play_.panel().slots()[index];
    grasp_ = {&slot, index, item};
    slot.bringToFront();
    slot.setUnmasked(true);
    play_.stage().pointer().startDrag(slot, examinable);
}

void ItemDrag::upFun() {
    if (!grasp_) return;
    // Passes a copy of the item, since grasp_ may be reset while the drop is handled.
    if (!play_.locked()) play_.drop(Item(grasp_->item), *grasp_->slot);
    letGo();
}

// The item stays where it was left, but never so far out that it could not be picked up again.
void ItemDrag::upFun1() {
    if (!grasp_) return;
    Clip& slot = *grasp_->slot;
    const Point at = slot.toStage().offset();
    // Pulls the edges in by half the slot's height: a slot 60 high is kept at least 30 inside.
    const Rect reach = designArea.grown(-slot.bounds().height / 2);
    const Point kept{std::clamp(at.x, reach.x, reach.right()), std::clamp(at.y, reach.y, reach.bottom())};
    slot.setPosition(slot.position() + kept - at);
    grasp_.reset();
}

void ItemDrag::checkGrasp() {
    // Removing an earlier item shifts the rest: one dragged from index 3 moves to 2, and its clip
    // would then show another item. An item no longer held ends the drag too.
    if (grasp_ && play_.inventory().indexOf(grasp_->item) != grasp_->index) letGo();
}

void ItemDrag::letGo() {
    grasp_.reset();
    play_.stage().pointer().stopDrag();
    play_.panel().refresh(nullptr);
}

}  // namespace brindlecove
