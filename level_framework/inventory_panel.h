// Shows the inventory: the column of slots, its scrolling, the tooltip, and an item's flight into it.
#pragma once

#include <vector>

#include "level_framework/inventory.h"
#include "platform/modules/module.h"
#include "platform/stage/scroll_bar.h"

namespace brindlecove {

class InventoryPanel {
public:
    /// With `tooltipStays` the tooltip is emptied instead of hidden.
    InventoryPanel(Clip& gameMc, const Module& module, const Inventory& inventory, bool tooltipStays);

    /// Draws the slots from the inventory, and puts all but `grasped` in their places.
    void refresh(const Clip* grasped);
    const std::vector<Clip*>& slots() const { return slots_; }

    /// Flies the item's picture from the pointer to the first free slot.
    void fly(const Item& item, Action landed);
    /// Lets the item's slot grow from nothing.
    void pop(const Item& item, Action done);

private:
    double pitch() const { return homes_[1].y - homes_[0].y; }
    /// How far a column of so many slots can scroll.
    double range(std::size_t slots) const;
    void update(double fraction);
    void scrollTo(double offset);
    void goHome(std::size_t index);
    void showName(std::string_view name);

    Clip& gameMc_;
    const Module& module_;
    const Inventory& inventory_;
    bool tooltipStays_;

    Clip& mcContainer_;
    Point top_;
    std::vector<Clip*> slots_;
    std::vector<Point> homes_;
    ScrollBar mcScrollbar_;
    double nums_ = 0;  ///< where the column is scrolling to: 0 or less
    Owner scrolling_;
    Owner owner_;
};

}  // namespace brindlecove
