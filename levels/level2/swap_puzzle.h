// Tiles `n1`... along paths. Two that are picked one after the other exchange faces, if they are neighbours.
#pragma once

#include "level_framework/objects/faces.h"
#include "level_framework/objects/step.h"

namespace brindlecove::level2 {

struct SwapPuzzle {
    /// The numbers of tiles that lie in a row, each a neighbour of the next.
    using Path = std::vector<int>;

    std::vector<Path> paths;
    Faces start;
    Faces goal;
    Condition needs;  ///< without it the tiles take no picks
    Flag solved;
    Opening opening;

    Condition done() const { return solved; }
    void arm(SceneObject& object) const;
    void dress(Clip& clip, bool done) const;

    bool areNeighbours(int one, int other) const;
};

}  // namespace brindlecove::level2
