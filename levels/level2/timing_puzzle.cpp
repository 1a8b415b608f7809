/*
 * Starts the looping clips, stops each that is clicked inside its window, and reports the puzzle
 * solved once none is playing.
 */
#include "levels/level2/timing_puzzle.h"

#include <algorithm>

#include "level_framework/objects/scene_object.h"

namespace brindlecove::level2 {
namespace {

constexpr Frame restPose = "s1";

}  // namespace

bool TimingPuzzle::Loop::inWindow(int frame) const {
    // With opens 20 and closes 5 the window wraps, so frames 22 and 3 are inside and 10 is
    // outside.
    return opens <= closes ? opens <= frame && frame <= closes : opens <= frame || frame <= closes;
}

void TimingPuzzle::arm(SceneObject& object) const {
    for (const Loop& loop : loops) {
        Clip& clip = object.part(loop.clip);
        clip.play();
        // The listener refers to the element of loops itself, so that vector must stay unchanged
        // while clicks can arrive.
        object.listen(clip, Event::Click, [this, &object, &loop, &clip] {
            object.play().playsound("click");
            if (!loop.inWindow(clip.frame()) || !object.play().holds(needs)) return;
            clip.show(restPose);
            const auto running = [&](const Loop& each) { return object.part(each.clip).playing(); };
            if (std::ranges::none_of(loops, running)) object.solve(solved);
        });
    }
}

// Only the copy that is played runs, so that the views which merely see the puzzle stay still.
void TimingPuzzle::dress(Clip& clip, bool done) const {
    for (const Loop& loop : loops) clip[loop.clip].show(done ? restPose : Frame(1));
}

}  // namespace brindlecove::level2
