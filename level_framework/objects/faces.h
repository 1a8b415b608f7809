// The faces of a puzzle's parts as plain numbers. Parts are named by a stem and their number, from 1.
#pragma once

#include <string>
#include <vector>

#include "platform/stage/clip.h"

namespace brindlecove {

using Faces = std::vector<int>;

inline Faces facesOf(Clip& puzzle, std::string_view stem, std::size_t count) {
    Faces faces;
    while (faces.size() < count) faces.push_back(puzzle[std::string(stem) + std::to_string(faces.size() + 1)].frame());
    return faces;
}

/// Passes over parts that this frame of the puzzle does not have.
inline void showFaces(Clip& puzzle, std::string_view stem, const Faces& faces) {
    for (std::size_t index = 0; index < faces.size(); ++index) {
        if (Clip* part = puzzle.find(std::string(stem) + std::to_string(index + 1))) part->show(faces[index]);
    }
}

}  // namespace brindlecove
