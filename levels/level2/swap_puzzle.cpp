/*
 * Swaps the faces of two neighbouring tiles picked in turn and reports the puzzle solved once the
 * faces match the goal. dress lays out the start or goal faces, arm attaches the clicks, and the
 * arrangement itself lives in the clips' frames.
 */
#include "levels/level2/swap_puzzle.h"

#include <algorithm>
#include <utility>

#include "level_framework/objects/scene_object.h"

namespace brindlecove::level2 {
namespace {

constexpr Glow pickMark{.colour = 0xFFFFFF, .opacity = 0.8, .blur = {10, 8}, .strength = 2};

void exchangeFaces(Clip& one, Clip& other) {
    const int face = one.frame();
    one.show(other.frame());
    other.show(face);
}

}  // namespace

bool SwapPuzzle::areNeighbours(int one, int other) const {
    // minmax sorts both pairs, so the path {1, 2, 3} makes 2 and 1 neighbours as well as 1 and 2,
    // but not 1 and 3.
    const auto isThePair = [=](int a, int b) { return std::minmax(a, b) == std::minmax(one, other); };
    return std::ranges::any_of(
        paths, [&](const Path& path) { return std::ranges::adjacent_find(path, isThePair) != path.end(); });
}

void SwapPuzzle::arm(SceneObject& object) const {
    if (!object.play().holds(needs)) return;

    // Each tile's listener copies pick, so the pending tile sits behind a shared pointer that the
    // copies have in common.
    const auto pending = std::make_shared<std::optional<int>>();
    const auto pick = [this, &object, pending](int tile) {
        object.play().playsound("click");
        // Emptying it here means a second click ends the pair, even if no faces are exchanged.
        const std::optional<int> first = std::exchange(*pending, std::nullopt);
        if (!first) {
            *pending = tile;
            return object.part("n", tile).setGlow(pickMark);
        }

        object.part("n", *first).setGlow(std::nullopt);
        if (areNeighbours(*first, tile)) exchangeFaces(object.part("n", *first), object.part("n", tile));
        if (facesOf(object.clip(), "n", goal.size()) == goal) object.solve(solved);
    };
    for (int tile = 1; tile <= std::ssize(goal); ++tile) {
        object.listen(object.part("n", tile), Event::Click, [=] { pick(tile); });
    }
}

void SwapPuzzle::dress(Clip& clip, bool done) const {
    showFaces(clip, "n", done ? goal : start);
}

}  // namespace brindlecove::level2
