/*
 * Lets the player turn rings of tiles until the faces equal the goal. The tiles' frames are the
 * only state: a press reads them, turns one ring, shows the result and compares it.
 */
#include "level_framework/objects/rotation_puzzle.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove {

Faces turned(Faces faces, const Ring& ring) {
    const auto face = [&](int tile) -> int& { return faces.at(static_cast<std::size_t>(tile) - 1); };
    int carried = face(ring.back());
    // For ring 1, 2, 3 with faces 5, 6, 7 the carried 7 goes to tile 1, 5 to tile 2 and 6 to tile
    // 3. The ring must not be empty.
    for (const int tile : ring) std::swap(carried, face(tile));
    return faces;
}

void RotationPuzzle::arm(SceneObject& object) const {
    int number = 0;
    for (const Ring& ring : rings) {
        object.listen(object.part("n", ++number), on, [this, &object, &ring] {
            object.play().playsound("click");
            const Faces faces = turned(facesOf(object.clip(), "i", goal.size()), ring);
            showFaces(object.clip(), "i", faces);
            if (faces == goal && object.play().holds(needs)) object.solve(solved);
        });
    }
}

void RotationPuzzle::dress(Clip& clip, bool done) const {
    showFaces(clip, "i", done ? goal : start);
}

}  // namespace brindlecove
