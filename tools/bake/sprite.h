// A rendered picture, trimmed to its paint and compressed.
#pragma once

#include "platform/art/art.h"
#include "platform/paint/bitmap.h"

namespace brindlecove::bake {

struct Sprite {
    Image image;
    Rect area;  ///< in the pixels of the bitmap that it came from; empty if nothing was drawn
    Rect solid;

    /// A backdrop counts as opaque in spite of seams between its shapes.
    enum class Kind : std::uint8_t { Backdrop, Part, Lettering };
    /// Takes the paint in `part` of the bitmap.
    static Sprite from(const Bitmap& bitmap, const Rect& part, Kind kind);

    std::string encode() const;
    /// Throws ArtError if the bytes are damaged.
    static Sprite decode(std::string_view bytes);
};

}  // namespace brindlecove::bake
