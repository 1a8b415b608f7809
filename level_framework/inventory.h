// The items that the player holds, in order and without gaps. Every change is written into the record at once.
#pragma once

#include <optional>
#include <vector>

#include "level_framework/item.h"

namespace brindlecove {

class Inventory {
public:
    static constexpr std::size_t inventaryitemcount = 66;

    struct Held {
        Item item;
        bool hidden = false;  ///< out of its slot for the moment: being examined, or lent to an object. Never saved
    };

    /// Takes the items from the record of a game in progress, passing over all that are not among `known`.
    Inventory(Progress& progress, const Items& known);

    const std::vector<Held>& held() const { return held_; }
    std::optional<std::size_t> indexOf(const Item& item) const;

    /// Does nothing if it is held already or there is no room.
    void add(const Item& item);
    void remove(const Item& item);
    void setHidden(const Item& item, bool hidden);
    void showAll();

private:
    void restore();

    Progress& progress_;
    std::vector<Held> held_;
};

}  // namespace brindlecove
