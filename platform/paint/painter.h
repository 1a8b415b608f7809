// Paints the stage into memory, stretched to any size. The window and the driver show the very same pixels.
#pragma once

#include <filesystem>
#include <mutex>

#include "platform/paint/bitmap.h"
#include "platform/paint/draw_list.h"
#include "platform/paint/image_cache.h"
#include "platform/paint/typesetter.h"

namespace brindlecove {

class Painter {
public:
    explicit Painter(const std::filesystem::path& font) : typesetter_(font) {}

    /// Brings the canvas up to date and returns the pixels that changed: none, if the stage looks as it did.
    Rect paint(const Clip& root, int width, int height);
    const Bitmap& canvas() const { return canvas_; }

private:
    /// `target`'s first pixel is at `corner` of the canvas; `within` is in the canvas's pixels.
    void draw(const DrawList& drawings, Bitmap& target, Point corner, const Rect& within);
    Bitmap drawGroup(const Drawing& group, const Rect& part);
    /// Bands are painted side by side, and the typesetter serves one at a time.
    Typesetter::Line setLine(const Drawing& drawing);

    Bitmap canvas_;
    DrawList painted_;
    ImageCache images_;
    Typesetter typesetter_;
    std::mutex typesetting_;
};

}  // namespace brindlecove
