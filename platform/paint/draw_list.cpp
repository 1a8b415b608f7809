/*
 * Walks the clip tree depth first into a list of drawings, then compares two such lists.
 * `Lister::list` works out a clip's pose and whether it needs a group, `listContent` adds its
 * picture, text and children in that order, and `keep` decides what enters a list. A group holds a
 * list of its own, so the result is a tree wherever there are masks or glows.
 */
#include "platform/paint/draw_list.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace brindlecove {
namespace {

Rect boundsOf(std::span<const Drawing> drawings) {
    Rect bounds;
    for (const Drawing& drawing : drawings) bounds = bounds | drawing.bounds;
    return bounds;
}

Drawing placed(const Rect& area, const Matrix& matrix, double alpha) {
    // Filtering reaches a little beyond the edge.
    return {.bounds = matrix(area).grown(1).rounded(), .matrix = matrix, .area = area, .alpha = alpha};
}

Drawing placed(const Clip& clip, const Picture& picture, const Matrix& matrix, double alpha) {
    Drawing drawing = placed(picture.area, matrix, alpha);
    drawing.image = {clip.art(), &clip.art()->images[static_cast<std::size_t>(picture.image)]};
    return drawing;
}

class Lister {
public:
    explicit Lister(const Rect& canvas) : canvas_(canvas) {}

    /// `lifted` collects the unmasked clips of the nearest masked group, if there is one.
    void list(const Clip& clip, Pose outer, DrawList& out, DrawList* lifted) const {
        if (!clip.drawn()) return;
        const Pose own = clip.pose();
        const Pose pose{outer.matrix * own.matrix * clip.lookOffset(), outer.alpha * own.alpha};
        // Returning here drops the children too, since they are reached only through
        // `listContent`.
        if (pose.alpha <= 0 || !pose.matrix.inverse()) return;
        DrawList& into = clip.unmasked() && lifted ? *lifted : out;

        const auto& mask = clip.node().mask;
        if (!mask && !clip.glow()) return listContent(clip, pose, into, lifted);

        // The mask gets an alpha of 1 because `pose.alpha` is already passed on to the content;
        // using it here as well would fade the clip twice.
        Drawing group = mask ? placed(clip, *mask, pose.matrix, 1) : Drawing{.matrix = pose.matrix};
        DrawList above;
        // Under a mask, unmasked descendants gather in `above`. A group with only a glow hands on
        // the outer `lifted`, so they escape its glow as well.
        listContent(clip, pose, group.group, mask ? &above : lifted);
        group.bounds = mask ? group.bounds & boundsOf(group.group) : boundsOf(group.group);
        group.glow = clip.glow();
        // The bounds grow only after the mask has cut them, as the glow spreads from the masked
        // shape. A blur of 4 by 6 at a mean scale of 2 reaches 12 pixels.
        if (group.glow && !group.bounds.empty()) {
            const double reach = std::max(group.glow->blur.x, group.glow->blur.y) * pose.matrix.meanScale();
            group.bounds = group.bounds.grown(reach).rounded();
        }
        keep(std::move(group), into);
        std::ranges::move(above, std::back_inserter(into));
    }

private:
    void listContent(const Clip& clip, const Pose& pose, DrawList& out, DrawList* lifted) const {
        const Node& node = clip.node();
        if (node.picture) keep(placed(clip, *node.picture, pose.matrix, pose.alpha), out);
        if (node.field && !clip.text().empty()) {
            // Only the bounds depend on this enlarged box, which leaves room for a line taller
            // than its field. The painter takes the line's real area from the typesetter.
            Drawing line = placed(node.field->box.grown(node.field->size / 2), pose.matrix, pose.alpha);
            line.field = node.field;
            line.text = clip.text();
            keep(std::move(line), out);
        }
        for (const auto& child : clip.children()) list(*child, pose, out, lifted);
    }

    void keep(Drawing drawing, DrawList& out) const {
        if (!drawing.bounds.overlaps(canvas_)) return;
        const bool upright = drawing.matrix.b == 0 && drawing.matrix.c == 0;
        // A group's image is its mask, so it must not count as a picture that hides things.
        const bool opaque = drawing.group.empty() && drawing.image && drawing.image->opaque && drawing.alpha >= 1;
        // The box of a turned picture can cover the canvas while its corners do not, hence
        // `upright`. The test avoids `bounds`, which are a pixel too generous, and allows 0.01 for
        // rounding. Inside a group only that group's list is cleared.
        if (opaque && upright && drawing.matrix(drawing.area).grown(0.01).covers(canvas_)) out.clear();
        out.push_back(std::move(drawing));
    }

    Rect canvas_;
};

}  // namespace

DrawList listDrawings(const Clip& root, const Rect& canvas) {
    DrawList drawings;
    const Matrix stretch = Matrix::scaling(canvas.width / designArea.width, canvas.height / designArea.height);
    Lister(canvas).list(root, {.matrix = stretch}, drawings, nullptr);
    return drawings;
}

// Each old drawing is sought only behind the last match. From A B to B A, A matches the second
// place, so the skipped B is damaged, and then the old B finds no match and is damaged too. A
// alone needs no repainting, because the change of order shows only where B is.
Rect damageBetween(const DrawList& before, const DrawList& after) {
    // Drawings that both lists have, in the same order, cannot have changed anything.
    Rect damage;
    auto unmatched = after.begin();
    for (const Drawing& old : before) {
        const auto same = std::find(unmatched, after.end(), old);
        if (same == after.end()) {
            damage = damage | old.bounds;
        } else {
            damage = damage | boundsOf({unmatched, same});
            unmatched = same + 1;
        }
    }
    return damage | boundsOf({unmatched, after.end()});
}

}  // namespace brindlecove
