// The things that a level's tables can make happen: on entering a view, on a frame of an opening, on a skip.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "level_framework/condition.h"
#include "level_framework/item.h"
#include "platform/stage/clip.h"
#include "platform/stage/scheduler.h"

namespace brindlecove {

class Play;

using Names = std::vector<std::string_view>;

/// `own` is the clip whose table it stands in: an object, or the game clip for a view.
using Effect = std::function<void(Play& play, Clip& own)>;
using Effects = std::vector<Effect>;

/// Stops early if one of them takes `own` off the stage.
void run(const Effects& effects, Play& play, Clip& own);

namespace effect {

Effect set(Flag flag, bool value = true);
Effect sound(std::string_view name);
Effect takeAway(Items items);
/// Shows a lent item in its slot again, if it is still held.
Effect giveBack(Item item);

/// Of hints and other buttons of the view.
Effect hide(Names buttons);
Effect showWhen(std::string_view button, Condition condition);

Effect showFrame(Frame frame);
Effect playFrom(Frame frame);
/// Makes a child take presses.
Effect onPress(std::string_view child, Effects effects);

/// Brings every copy of another object in line with the flags, which may start its animation.
Effect resync(std::string_view object);
/// Skips another object's puzzle: it takes no more presses, and opens after the delay.
Effect open(std::string_view object, Duration delay = {});

Effect showView(std::string_view view);
/// Closes the room's view container.
Effect closeCloseUp();
/// Ends play, and shows the score after the delay.
Effect endLevel(Duration delay = {});

Effect when(Condition condition, Effects effects);
/// Dropped if the view is left before.
Effect after(Duration delay, Effects effects);
/// Follows wherever the player is by then; `own` is then the game clip.
Effect afterEvenIfLeft(Duration delay, Effects effects);

}  // namespace effect
}  // namespace brindlecove
