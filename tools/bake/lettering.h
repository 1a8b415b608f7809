// Sets a text in one language with Pango, wrapped and shrunk to its box.
#pragma once

#include <optional>
#include <string>

#include "platform/art/art.h"
#include "platform/paint/bitmap.h"
#include "tools/bake/svg.h"

namespace brindlecove::bake {

struct Lettering {
    std::string text;
    std::string languageTag;
    Field look;
    bool serif = false;
    bool bold = false;
    double smallestSize = 0;
};

/// The box, size, alignment and colours of a `<b:text>` or `<b:field>`.
Field fieldOf(Element element);

/// Says all that the picture depends on.
std::string describe(const Lettering& lettering, const Matrix& toPixels);
/// Throws BakeError if the text does not fit or a glyph is missing.
Bitmap renderLettering(const Lettering& lettering, const Matrix& toPixels, int width, int height);

}  // namespace brindlecove::bake
