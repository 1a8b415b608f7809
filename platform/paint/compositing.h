// Lays bitmaps onto one another.
#pragma once

#include "platform/paint/bitmap.h"
#include "platform/stage/clip.h"

namespace brindlecove {

enum class Blend : std::uint8_t {
    Over,
    Replace,  ///< as `Over`, for a source without any transparency
    Mask,     ///< keeps of the target what the source covers
    Atop,     ///< paints only where the target already has paint
};

/// Lays `source`, taken by `matrix` into the target's pixels, onto the part `within` of `target`.
void composite(Bitmap& target, const Rect& within, const Bitmap& source, const Matrix& matrix, Blend blend,
               double alpha = 1);

/// Adds a glow around the paint, or inside its edges. Its blur is in units of `scale` pixels.
void addGlow(Bitmap& bitmap, const Glow& glow, double scale);

}  // namespace brindlecove
