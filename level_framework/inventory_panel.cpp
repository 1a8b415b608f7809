/*
 * Draws the inventory into a fixed set of slot clips inside a scrolling container, where slot and
 * held item share an index. The panel keeps no copy of the items, so refresh has to follow a
 * change to the inventory. nums_ is the offset that the column is heading for: scrollTo sets it,
 * and range gives its limit to the scroll bar, to refresh and to fly.
 */
#include "level_framework/inventory_panel.h"

#include "platform/stage/stage.h"
#include "platform/stage/tween.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

constexpr double visibleHeight = 450;

}  // namespace

InventoryPanel::InventoryPanel(Clip& gameMc, const Module& module, const Inventory& inventory, bool tooltipStays)
    : gameMc_(gameMc),
      module_(module),
      inventory_(inventory),
      tooltipStays_(tooltipStays),
      mcContainer_(gameMc["mcContent.mcContainer"]),
      top_(mcContainer_.position()),
      mcScrollbar_(gameMc["mcScrollbar"], [this](double fraction) { update(fraction); }) {
    for (std::size_t index = 0; index < Inventory::inventaryitemcount; ++index) {
        Clip& slot = mcContainer_["i" + std::to_string(index + 1)];
        slots_.push_back(&slot);
        // Recorded before a drag can move the slot. goHome and pitch depend on these places.
        homes_.push_back(slot.position());
        // Looked up at each hover, since the slot may hold another item by then.
        slot.on(Event::Over, owner_, [this, index](Clip&) { showName(inventory_.held().at(index).item.name); });
        slot.on(Event::Out, owner_, [this](Clip&) { showName(""); });
    }
    showName("");
    refresh(nullptr);
}

void InventoryPanel::showName(std::string_view name) {
    Clip& txtObject = gameMc_["txtObject"];
    txtObject.setText(std::string(name));
    txtObject.setVisible(tooltipStays_ || !name.empty());
}

void InventoryPanel::refresh(const Clip* grasped) {
    const auto& held = inventory_.held();
    Pointer& pointer = gameMc_.stage().pointer();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Clip& slot = *slots_[index];
        slot.setVisible(index < held.size() && !held[index].hidden);
        if (index < held.size()) slot.show(held[index].item.kind);
        // The grasped slot stays under the pointer while the others return.
        if (&slot != grasped) goHome(index);
        // Another item may have moved up under a resting pointer.
        if (slot.visible() && pointer.hovers(slot)) showName(held[index].item.name);
    }

    const double reach = range(held.size());
    // The column may have become shorter than the offset: if reach falls from 100 to 40 while
    // nums_ is -100, it scrolls to -40.
    if (nums_ < -reach) scrollTo(-reach);
    gameMc_["mcScrollbar"].setVisible(reach > 0);
    mcScrollbar_.setFraction(reach > 0 ? -nums_ / reach : 0);
}

void InventoryPanel::goHome(std::size_t index) {
    slots_[index]->setPosition(homes_[index]);
    slots_[index]->setUnmasked(false);
}

// The column is as tall as what it holds, so that the whole bar is of use.
double InventoryPanel::range(std::size_t slots) const {
    // With a pitch of 90, for example, 5 slots fill the 450 exactly and give 0, while 7 slots give
    // 630 - 450 = 180.
    return std::max(static_cast<double>(slots) * pitch() - visibleHeight, 0.0);
}

void InventoryPanel::update(double fraction) {
    for (std::size_t index = 0; index < slots_.size(); ++index) goHome(index);
    // Rounds to a whole unit: a range of 181 at fraction 0.5 gives 90.5, and so an offset of -91.
    scrollTo(-std::floor(range(inventory_.held().size()) * fraction + 0.5));
}

void InventoryPanel::scrollTo(double offset) {
    nums_ = offset;
    // Ends the scroll under way, so that two tweens don't pull at the same position.
    scrolling_.cancel();
    tween(mcContainer_, {.position = top_ + Point{0, offset}, .time = 500ms, .easing = Easing::ExponentialOut},
          scrolling_);
}

void InventoryPanel::fly(const Item& item, Action landed) {
    // Held items have no gaps, so the first free slot is at held().size(). With all slots full it
    // is capped to the last one.
    const std::size_t free = std::min(inventory_.held().size(), slots_.size() - 1);
    if (nums_ > -range(free + 1)) scrollTo(-range(free + 1));
    // Uses nums_, the offset after scrolling, and not the container's present position, which may
    // still be moving. The picture so heads for where the slot will be.
    const Point target = mcContainer_.parent()->toStage()(top_ + Point{0, nums_} + homes_[free]);

    Clip& picture = gameMc_.add(module_.make(gameMc_.stage(), "tweenMc"));
    picture.show(item.kind);
    picture.setInput(false);
    picture.setPosition(gameMc_.stage().pointer().position());
    tween(picture, {.position = target, .scale = 0.5, .time = 500ms}, picture.owner(),
          owner_.guard([&picture, landed = std::move(landed)] {
              picture.remove();
              landed();
          }));
}

void InventoryPanel::pop(const Item& item, Action done) {
    const auto index = inventory_.indexOf(item);
    // An item no longer held has no slot to grow, but `done` still runs, so whatever waits for it
    // goes on.
    if (!index) return done();
    slots_[*index]->setScale(0);
    tween(*slots_[*index], {.scale = 1, .time = 200ms}, owner_, std::move(done));
}

}  // namespace brindlecove
