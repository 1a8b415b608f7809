// Finds clips by name, and the points at which a press reaches them.
//
// A target is "X,Y" in design units, or instance names joined by dots, of which all but the last may be left out.
// A press reaches a clip when it lands on that clip or on one inside it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/stage.h"

namespace brindlecove {

/// A command that no player could carry out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Target {
    std::string path;
    Point point;  ///< one at which a press reaches it
    Rect area;    ///< on the stage, covered parts included
    bool hand = false;
    bool innermost = false;  ///< false if it is reached only through the clips inside it
};

bool canReach(const Clip& clip);
/// Every named clip that a press can reach now, from the bottom to the top.
std::vector<Target> listTargets(Stage& stage);

/// The topmost match that a press can reach; failing that, the topmost that is shown; failing that, a hidden one.
/// Null if nothing matches.
Clip* findClip(Stage& stage, std::string_view target);

// These throw DriveError if nothing matches.

Clip& expectClip(Stage& stage, std::string_view target);
/// Where to press the topmost match that can be reached. Throws, too, if all are hidden, covered or locked.
Point pressPoint(Stage& stage, std::string_view target);
/// The middle of what `findClip` finds.
Point centreOf(Stage& stage, std::string_view target);
/// Where to press it if it can be reached, else its middle.
Point hoverPoint(Stage& stage, std::string_view target);

}  // namespace brindlecove
