// What is to be seen on the stage at one moment, as plain values, from the bottom to the top.
// Comparing two lists tells what must be painted again, so clips never have to report their changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage/clip.h"

namespace brindlecove {

struct Drawing;
using DrawList = std::vector<Drawing>;

/// A picture, a line of text, or a group that is painted together and then masked or given a glow.
struct Drawing {
    Rect bounds;    ///< in pixels
    Matrix matrix;  ///< from `area`'s coordinates to pixels
    Rect area;
    double alpha = 1;

    std::shared_ptr<const Image> image;  ///< of a group: its mask
    std::optional<Field> field;
    std::string text;
    DrawList group;
    std::optional<Glow> glow;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

/// Leaves out what lies outside `canvas` or under an opaque picture that fills it.
DrawList listDrawings(const Clip& root, const Rect& canvas);

/// The box around all pixels in which the two lists can differ.
Rect damageBetween(const DrawList& before, const DrawList& after);

}  // namespace brindlecove
