// Pixels in memory: 0xAARRGGBB with the colours already multiplied by alpha, row after row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace brindlecove {

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    Rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace brindlecove
