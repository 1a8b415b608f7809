#include "platform/paint/painter.h"

#include "platform/paint/compositing.h"

namespace brindlecove {
namespace {

constexpr std::uint32_t black = 0xFF000000;

void collectImages(const DrawList& drawings, std::vector<std::shared_ptr<const Image>>& images) {
    for (const Drawing& drawing : drawings) {
        if (drawing.image) images.push_back(drawing.image);
        collectImages(drawing.group, images);
    }
}

/// Takes a bitmap's pixels onto `area`.
Matrix fitting(const Bitmap& bitmap, const Rect& area) {
    return Matrix::translation({area.x, area.y}) *
           Matrix::scaling(area.width / std::max(bitmap.width, 1), area.height / std::max(bitmap.height, 1));
}

void fill(Bitmap& bitmap, const Rect& part, std::uint32_t colour) {
    for (auto y = std::lround(part.y); y < std::lround(part.bottom()); ++y) {
        std::fill_n(bitmap.pixels.begin() + y * bitmap.width + std::lround(part.x), std::lround(part.width), colour);
    }
}

}  // namespace

Rect Painter::paint(const Clip& root, int width, int height) {
    const bool resized = width != canvas_.width || height != canvas_.height;
    if (resized) canvas_ = Bitmap(width, height);

    DrawList drawings = listDrawings(root, canvas_.area());
    const Rect damage = resized ? canvas_.area() : damageBetween(painted_, drawings) & canvas_.area();
    painted_ = std::move(drawings);
    if (damage.empty()) return {};

    std::vector<std::shared_ptr<const Image>> images;
    collectImages(painted_, images);
    images_.prepare(images);
    fill(canvas_, damage, black);
    draw(painted_, canvas_, {}, damage);
    return damage;
}

void Painter::draw(const DrawList& drawings, Bitmap& target, Point corner, const Rect& within) {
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
            lay(drawGroup(drawing, layer), Matrix::translation({layer.x, layer.y}), Blend::Over);
        } else if (drawing.field) {
            const auto line = typesetter_.set(drawing.text, *drawing.field);
            lay(line.bitmap, drawing.matrix * fitting(line.bitmap, line.area), Blend::Over);
        } else if (drawing.image) {
            const Bitmap& bitmap = images_.get(*drawing.image);
            lay(bitmap, drawing.matrix * fitting(bitmap, drawing.area),
                drawing.image->opaque ? Blend::Replace : Blend::Over);
        }
    }
}

Bitmap Painter::drawGroup(const Drawing& group, const Rect& part) {
    Bitmap layer(static_cast<int>(part.width), static_cast<int>(part.height));
    draw(group.group, layer, {part.x, part.y}, part);
    if (group.image) {
        const Bitmap& mask = images_.get(*group.image);
        const Matrix onLayer = Matrix::translation({-part.x, -part.y}) * group.matrix * fitting(mask, group.area);
        composite(layer, layer.area(), mask, onLayer, Blend::Mask);
    }
    if (group.glow) addGlow(layer, *group.glow, group.matrix.meanScale());
    return layer;
}

}  // namespace brindlecove
