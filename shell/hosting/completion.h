// Records completed levels, and lays the overlay with the next-level button over a level that has just been.
#pragma once

#include <utility>

#include "shell/hosting/level_host.h"

namespace brindlecove {

class Completion {
public:
    Completion(Screens& screens, MainSave& save, LevelHost& host) : screens_(screens), save_(save), host_(host) {}

    /// The level reports that it is completed.
    void shared_object(int level);
    /// Takes the overlay away.
    void checkplayed();

    bool isCompleted(int level) const { return save_.get(key::completed)->get(levelName(level)).toBool(); }
    void Calc_total_levels();
    /// True once after the next-level button has been pressed.
    bool takeNextFin() { return std::exchange(nextFin_, false); }

    /// Raised with the level once the main save has it.
    Signal<int> completed;
    /// Raised with 1 to 5 when one of the overlay's store links is pressed.
    Signal<int> storeLinkPressed;

private:
    void More_object();

    Screens& screens_;
    MainSave& save_;
    LevelHost& host_;
    std::weak_ptr<Clip> More_;  ///< the overlay, while it lies over the level
    bool nextFin_ = false;      ///< the next-level button was pressed
};

}  // namespace brindlecove
