// A vertical scroll bar: a press or a drag anywhere on it takes its child `thumb` there.
#pragma once

#include <functional>

#include "platform/stage/clip.h"

namespace brindlecove {

class ScrollBar {
public:
    /// The thumb is drawn at the top of its travel, which leaves it as much room at the bottom.
    /// `moved` is told the position, from 0 to 1, whenever the player changes it.
    ScrollBar(Clip& bar, std::function<void(double)> moved);

    /// Moves the thumb without telling anyone.
    void setFraction(double fraction);

private:
    void followPointer();
    /// The pointer in the units in which the thumb moves.
    Point pointerInTrack() const;

    Clip& bar_;
    Clip& thumb_;
    Point top_;
    double travel_;
    std::function<void(double)> moved_;
    Owner owner_;
};

}  // namespace brindlecove
