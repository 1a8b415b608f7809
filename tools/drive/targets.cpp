/*
 * Resolves target names to clips, and clips to stage points where the pointer's own hit test lands
 * on them. landingPoint does the real search for one clip; reachingPoint and collectTargets extend
 * it to the clips inside. findClip ranks several matches by that reachability, and the press,
 * centre and hover functions build on it. Answers hold only for the stage as it is at the call,
 * since any change may move or cover a clip.
 */
#include "tools/drive/targets.h"

#include <algorithm>

#include "platform/record.h"

namespace brindlecove {
namespace {

// --- Reaching ---

bool isInside(const Clip* clip, const Clip& outer) {
    while (clip && clip != &outer) clip = clip->parent();
    return clip != nullptr;
}

// Looks at the clip's own input switch and, for each ancestor, at both of its switches. A clip
// that only stops its children from taking input is not locked itself.
bool locked(const Clip& clip) {
    const Clip* parent = clip.parent();
    return !clip.takesInput() || (parent && (!parent->childrenTakeInput() || locked(*parent)));
}

/// The part of the stage where a press would land on a clip if nothing lay over it.
class Footprint {
public:
    explicit Footprint(const Clip& clip) {
        limitTo(clip, clip.hitArea());
        // Starts at the clip itself, so its own mask counts. An unmasked clip ends the walk, but
        // only after its own mask has been applied.
        for (const Clip* outer = &clip; outer; outer = outer->parent()) {
            if (outer->node().mask) limitTo(*outer, outer->node().mask->area);
            if (outer->unmasked()) break;
        }
    }

    const Rect& box() const { return box_; }
    // The box alone is too generous for a turned clip, so the point is also taken into each clip's
    // own coordinates and tested against the area there.
    bool contains(Point point) const {
        return box_.contains(point) && std::ranges::all_of(limits_, [&](const Limit& limit) {
                   return limit.area.contains(limit.inward(point));
               });
    }

private:
    struct Limit {
        Matrix inward;
        Rect area;
    };

    void limitTo(const Clip& clip, const Rect& area) {
        const Matrix outward = clip.toStage();
        box_ = box_ & outward(area);
        // A matrix without an inverse, as when a clip is scaled to nothing, is replaced by the
        // identity.
        limits_.push_back({outward.inverse().value_or(Matrix{}), area});
    }

    // Starts as the whole design area, so parts off the screen never count.
    Rect box_ = designArea;
    std::vector<Limit> limits_;
};

Point rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

/// A grid over the box, from its middle outwards.
std::vector<Point> samplesOf(const Rect& box) {
    constexpr int steps = 24;
    std::vector<Point> points;
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            // Keeps one unit away from the edges. A box 98 wide gives offsets from -48 to 48 in
            // steps of 2; in a small box several samples round to the same point.
            const Point offset{column * (box.width - 2) / (2 * steps), row * (box.height - 2) / (2 * steps)};
            points.push_back(rounded(box.centre() + offset));
        }
    }
    // Nearest to the middle first, so the search settles on a point well inside the clip where it
    // can.
    std::ranges::stable_sort(points, {}, [middle = box.centre()](Point point) {
        const Point offset = point - middle;
        return offset.x * offset.x + offset.y * offset.y;
    });
    return points;
}

/// A point at which the stage's own hit test gives this very clip.
std::optional<Point> landingPoint(const Clip& clip) {
    // These cheap refusals come before any hit test. A clip without a name gets no landing point
    // of its own, though clips inside it may.
    if (clip.name().empty() || !clip.shown() || locked(clip)) return std::nullopt;
    const Footprint footprint(clip);
    if (footprint.box().empty()) return std::nullopt;
    const Pointer& pointer = clip.stage().pointer();
    // An uncovered clip is usually settled here with one hit test instead of up to 2401 grid
    // points.
    if (const Point middle = rounded(footprint.box().centre()); pointer.targetAt(middle) == &clip) return middle;

    // Hit tests are slow, so what was found lying over the clip once is not tested again.
    std::vector<Footprint> covers;
    for (const Point point : samplesOf(footprint.box())) {
        const auto coversPoint = [&](const Footprint& cover) { return cover.contains(point); };
        if (!footprint.contains(point) || std::ranges::any_of(covers, coversPoint)) continue;
        const Clip* hit = pointer.targetAt(point);
        if (hit == &clip) return point;
        // A clip that contains this one is not kept as a cover: its footprint may span this clip
        // as well and would rule out points that do land here.
        if (hit && !isInside(&clip, *hit)) covers.emplace_back(*hit);
    }
    return std::nullopt;
}

/// On the clip itself if possible, so as not to press one of its parts by accident.
std::optional<Point> reachingPoint(const Clip& clip) {
    // Depth first: the clip itself, then each child with everything inside it, stopping at the
    // first point found.
    if (const auto point = landingPoint(clip)) return point;
    for (const auto& child : clip.children()) {
        if (const auto point = reachingPoint(*child)) return point;
    }
    return std::nullopt;
}

/// Adds the targets in `clip`, and returns a point that reaches it.
std::optional<Point> collectTargets(const Clip& clip, std::vector<Target>& targets) {
    // An index, not an iterator, because adding the children's targets may reallocate the vector.
    const std::ptrdiff_t place = std::ssize(targets);
    const std::optional<Point> own = landingPoint(clip);
    std::optional<Point> point = own;
    for (const auto& child : clip.children()) {
        const std::optional<Point> inner = collectTargets(*child, targets);
        // Only the first inner point is kept, but the loop goes on, since every child must still
        // add its own targets.
        if (!point) point = inner;
    }
    // An unnamed clip is not listed, but its point is still returned so that a named clip around
    // it can use it.
    if (point && !clip.name().empty()) {
        // Inserted ahead of its children's targets, which keeps the list in order from bottom to
        // top.
        targets.insert(targets.begin() + place, {.path = clip.path(),
                                                 .point = *point,
                                                 .area = own ? clip.toStage()(clip.hitArea()) : clip.bounds(),
                                                 .hand = Pointer::handOver(clip),
                                                 .innermost = own.has_value()});
    }
    return point;
}

// --- Naming ---

std::optional<Point> asPoint(std::string_view target) {
    const std::size_t comma = target.find(',');
    // A comma decides it: "320,240" is always read as a point and never as a name.
    if (comma == std::string_view::npos) return std::nullopt;
    const Point point{Value(target.substr(0, comma)).toNumber(), Value(target.substr(comma + 1)).toNumber()};
    if (!designArea.contains(point)) throw DriveError(std::string(target) + " is not a point on the screen");
    return point;
}

bool matches(const Clip& clip, std::string_view names) {
    const std::size_t dot = names.rfind('.');
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole text is compared.
    if (clip.name().empty() || clip.name() != names.substr(dot + 1)) return false;
    if (dot == std::string_view::npos) return true;
    // Tries every ancestor, not just the parent, so names between may be left out: "menu.play"
    // matches menu.panel.play.
    for (const Clip* outer = clip.parent(); outer; outer = outer->parent()) {
        if (matches(*outer, names.substr(0, dot))) return true;
    }
    return false;
}

std::string whyUnreachable(const Clip& clip) {
    if (!clip.shown()) return "is hidden";
    if (locked(clip)) return "is locked";
    const Rect box = clip.bounds() & designArea;
    // Only the middle of the visible part is tested, so the clip named is the one hit there, even
    // if others cover the rest.
    const Clip* cover = box.empty() ? nullptr : clip.stage().pointer().targetAt(box.centre());
    return cover ? "is covered by " + cover->path() : "has no area on the screen";
}

}  // namespace

bool canReach(const Clip& clip) {
    return reachingPoint(clip).has_value();
}

std::vector<Target> listTargets(Stage& stage) {
    std::vector<Target> targets;
    collectTargets(stage.root(), targets);
    return targets;
}

Clip* findClip(Stage& stage, std::string_view target) {
    if (const auto point = asPoint(target)) return stage.pointer().targetAt(*point);
    std::vector<Clip*> found;
    stage.root().forEach([&](Clip& clip) {
        if (matches(clip, target)) found.push_back(&clip);
    });
    // Ranking needs slow hit tests, so a single match is returned as it is, even if hidden.
    if (found.size() < 2) return found.empty() ? nullptr : found.front();
    // max returns the first of equals, so reversing lets the clip visited last win. If A and C can
    // be reached and B is merely shown, the order C, B, A with ranks 2, 1, 2 gives C.
    std::ranges::reverse(found);
    return std::ranges::max(found, {}, [](const Clip* clip) { return canReach(*clip) ? 2 : int{clip->shown()}; });
}

Clip& expectClip(Stage& stage, std::string_view target) {
    Clip* clip = findClip(stage, target);
    if (!clip) throw DriveError("there is no clip " + std::string(target));
    return *clip;
}

Point pressPoint(Stage& stage, std::string_view target) {
    if (const auto point = asPoint(target)) return *point;
    const Clip& clip = expectClip(stage, target);
    if (const auto point = reachingPoint(clip)) return *point;
    throw DriveError(clip.path() + " " + whyUnreachable(clip));
}

Point centreOf(Stage& stage, std::string_view target) {
    if (const auto point = asPoint(target)) return *point;
    const Clip& clip = expectClip(stage, target);
    const Rect box = clip.bounds();
    // A clip with nothing to measure has no middle, so its origin on the stage stands in.
    return box.empty() ? clip.toStage().offset() : box.centre();
}

Point hoverPoint(Stage& stage, std::string_view target) {
    if (const auto point = asPoint(target)) return *point;
    return reachingPoint(expectClip(stage, target)).value_or(centreOf(stage, target));
}

}  // namespace brindlecove
