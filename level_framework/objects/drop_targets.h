// The steps that wait for items to be dragged onto them.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove {

/// Takes one item.
struct DropTarget {
    Item item;
    std::string_view hitArea;  ///< the child that the item must touch; empty for the object itself
    Flag used;
    bool lendsOnly = false;   ///< the item keeps its slot, unseen until it is given back or the inner view is left
    bool onlyAtHome = false;  ///< refuses the item in the object's other views
    Opening opening;

    Condition done() const { return used; }
    void arm(SceneObject& object) const;
};

/// Takes several items, and opens when it has them all.
struct ItemBoard {
    struct Place {
        Items fits;
        std::string_view hitArea;
        Flag filled;
        std::string_view plays;  ///< the child that shows the item going in
    };

    /// An item goes into the first empty place that it fits and touches.
    std::vector<Place> places;
    Flag solved;  ///< set with the last item, if the board has such a flag
    Opening opening;

    Condition done() const;
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove
