// The two ways in which a level keeps its close-ups.
#pragma once

#include <memory>
#include <string>

#include "level_framework/level_rules.h"

namespace brindlecove {

class Play;

class Navigation {
public:
    static std::unique_ptr<Navigation> make(CloseUps kind, Play& play);
    virtual ~Navigation() = default;

    /// The game clip has just shown a room or a close-up of its own.
    virtual void arrive() = 0;
    /// The game clip is about to go to another room or close-up, other than by way of an inner view.
    virtual void depart() = 0;
    /// Follows a hot spot of that name, if there is such a close-up here and its gate is open.
    virtual bool openCloseUp(std::string_view name) = 0;
    /// False if there is nowhere to go back to.
    virtual bool leaveCloseUp() = 0;
    /// The view that a clip stands in, as the level's tables name it.
    virtual std::string viewOf(const Clip& clip) const = 0;
};

}  // namespace brindlecove
