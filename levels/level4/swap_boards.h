// Boards of nine tiles that start in reverse order. Any two tiles of one board can be picked to change places.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove::level4 {

struct SwapBoards {
    struct Board {
        std::string_view tiles;  ///< named this and their number, from 1
        std::string_view mark;   ///< each tile's child that shows it picked
        Condition needs;
        Flag solved;
        Item paper;  ///< shows the order, and goes when the board is solved
    };

    std::vector<Board> boards;
    Opening opening;  ///< once all are solved

    Condition done() const;
    void arm(SceneObject& object) const;
    void mirror(Clip& clip, const Progress& progress) const;
};

}  // namespace brindlecove::level4
