// Drawing into a bitmap with cairo, and measuring and drawing SVG with librsvg.
#pragma once

#include <cairo.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/paint/bitmap.h"

namespace brindlecove::bake {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
/// Owns what a C library made.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

Handle<cairo_t, cairo_destroy> canvasOn(Bitmap& bitmap);

/// Pango and cairo's font cache crash when two threads lay out or draw text at once, so text takes turns.
std::mutex& fontsInUse();

/// `body` is what stands inside the root element; its units are pixels.
Bitmap renderSvg(const std::string& body, int width, int height);
/// The box around all fills and strokes, without what filters add.
Rect measureSvg(const std::string& body);

}  // namespace brindlecove::bake
