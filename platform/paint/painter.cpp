/*
 * Repaints only what differs from the last painting. `paint` lists the stage, compares the list
 * with `painted_`, prepares the images and then paints the damage in bands on several threads.
 * `draw` lays down one list and calls `drawGroup` for groups, which calls `draw` again on a layer
 * of its own. The bands read `painted_` and `images_` without a lock, so both must be complete
 * before the first thread starts, and each band writes only its own rows of `canvas_`.
 */
#include "platform/paint/painter.h"

#include <thread>

#include "platform/paint/compositing.h"

namespace brindlecove {
namespace {

constexpr std::uint32_t black = 0xFF000000;
/// A band of this many pixels is worth a thread of its own.
constexpr double bandPixels = 1 << 18;
constexpr int mostBands = 4;

// Goes into groups as well, so that masks and nested pictures are prepared before `draw` asks for
// them.
void collectImages(const DrawList& drawings, std::vector<std::shared_ptr<const Image>>& images) {
    for (const Drawing& drawing : drawings) {
        if (drawing.image) images.push_back(drawing.image);
        collectImages(drawing.group, images);
    }
}

/// Takes a bitmap's pixels onto `area`.
Matrix fitting(const Bitmap& bitmap, const Rect& area) {
    // A bitmap 200 pixels wide on an area 50 wide is scaled by 0.25. The lower limit of 1 avoids
    // dividing by zero for the empty bitmap of a damaged image or a line that could not be set.
    return Matrix::translation({area.x, area.y}) *
           Matrix::scaling(area.width / std::max(bitmap.width, 1), area.height / std::max(bitmap.height, 1));
}

// Does no clipping: `part` must lie within the bitmap.
void fill(Bitmap& bitmap, const Rect& part, std::uint32_t colour) {
    for (auto y = std::lround(part.y); y < std::lround(part.bottom()); ++y) {
        std::fill_n(bitmap.pixels.begin() + y * bitmap.width + std::lround(part.x), std::lround(part.width), colour);
    }
}

/// Cuts `damage` into bands of whole rows, to be painted side by side.
std::vector<Rect> bandsOf(const Rect& damage) {
    // Damage of 1000 by 1000 pixels is worth 3.8 bands, cut to 3, with 334, 334 and 332 rows.
    // Rounding the rows up keeps the edges on whole pixels, so no two threads share a row.
    const int count = std::clamp(static_cast<int>(damage.width * damage.height / bandPixels), 1, mostBands);
    const double rows = std::ceil(damage.height / count);
    std::vector<Rect> bands;
    for (double top = damage.y; top < damage.bottom(); top += rows) {
        bands.push_back({damage.x, top, damage.width, std::min(rows, damage.bottom() - top)});
    }
    return bands;
}

}  // namespace

Rect Painter::paint(const Clip& root, int width, int height) {
    const bool resized = width != canvas_.width || height != canvas_.height;
    if (resized) canvas_ = Bitmap(width, height);

    DrawList drawings = listDrawings(root, canvas_.area());
    // A new canvas holds nothing of the last painting, so the comparison would miss pixels that
    // need paint.
    const Rect damage = resized ? canvas_.area() : damageBetween(painted_, drawings) & canvas_.area();
    painted_ = std::move(drawings);
    if (damage.empty()) return {};

    std::vector<std::shared_ptr<const Image>> images;
    // Takes the images of the whole list, even those outside the damage, so that the cache keeps
    // everything still on the stage.
    collectImages(painted_, images);
    images_.prepare(images);
    const auto paintBand = [this](const Rect& band) {
        // Drawings with transparency blend with what is there, so the old pixels must go first.
        fill(canvas_, band, black);
        draw(painted_, canvas_, {}, band);
    };
    const std::vector<Rect> bands = bandsOf(damage);
    // Each `jthread` joins when this vector is destroyed, so all bands are finished before the
    // caller gets the damage. The calling thread paints the first band itself.
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < bands.size(); ++i) others.emplace_back(paintBand, bands[i]);
    paintBand(bands.front());
    return damage;
}

void Painter::draw(const DrawList& drawings, Bitmap& target, Point corner, const Rect& within) {
    // With a corner at (100, 50), the canvas pixel (110, 60) becomes (10, 10) of the target.
    const Matrix toTarget = Matrix::translation(corner * -1);
    for (const Drawing& drawing : drawings) {
        const Rect part = drawing.bounds & within;
        if (part.empty()) continue;
        const auto lay = [&](const Bitmap& bitmap, const Matrix& onCanvas, Blend blend) {
            composite(target, toTarget(part), bitmap, toTarget * onCanvas, blend, drawing.alpha);
        };

        if (!drawing.group.empty()) {
            // A glow spreads, so it needs the whole group even where only a part is to be painted.
            const Rect layer = drawing.glow ? drawing.bounds & canvas_.area() : part;
            // Every band that touches a glowing group builds this whole layer for itself, but lays
            // down only its `part`.
            lay(drawGroup(drawing, layer), Matrix::translation({layer.x, layer.y}), Blend::Over);
        } else if (drawing.field) {
            const auto line = setLine(drawing);
            lay(line.bitmap, drawing.matrix * fitting(line.bitmap, line.area), Blend::Over);
        } else if (drawing.image) {
            const Bitmap& bitmap = images_.get(*drawing.image);
            lay(bitmap, drawing.matrix * fitting(bitmap, drawing.area),
                drawing.image->opaque ? Blend::Replace : Blend::Over);
        }
    }
}

Typesetter::Line Painter::setLine(const Drawing& drawing) {
    // Setting a line changes the size and outline of the one shared font, so two lines at once
    // would spoil each other.
    const std::lock_guard lock(typesetting_);
    return typesetter_.set(drawing.text, *drawing.field);
}

Bitmap Painter::drawGroup(const Drawing& group, const Rect& part) {
    // The casts lose nothing as long as `part` has whole pixels, which the rounded bounds of the
    // list provide.
    Bitmap layer(static_cast<int>(part.width), static_cast<int>(part.height));
    draw(group.group, layer, {part.x, part.y}, part);
    if (group.image) {
        const Bitmap& mask = images_.get(*group.image);
        const Matrix onLayer = Matrix::translation({-part.x, -part.y}) * group.matrix * fitting(mask, group.area);
        composite(layer, layer.area(), mask, onLayer, Blend::Mask);
    }
    // The glow comes after the mask, so it follows the masked outline and is not cut off by the
    // mask.
    if (group.glow) addGlow(layer, *group.glow, group.matrix.meanScale());
    return layer;
}

}  // namespace brindlecove
