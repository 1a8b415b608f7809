/*
 * Turns what the device reports into events on clips. The clip under the pointer is found by
 * walking the tree in paint order, taking the point into the coordinates of the clip being tested.
 * A press remembers its clip weakly, and moves and the release go to that clip if it is still on
 * the stage. `hover` runs when the outermost dispatch ends, since handlers may have moved or
 * removed what lies under the pointer.
 */
#include "platform/stage/pointer.h"

#include <utility>

#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

/// Walks the clips in the order in which they are painted, so that the last one hit is the topmost.
class HitTest {
public:
    Clip* run(Clip& root, Point point) {
        visit(root, point, nullptr, false);
        return lifted_ ? lifted_ : hit_;
    }

private:
    void visit(Clip& clip, Point inParent, Clip* named, bool maskedOut) {
        if (!clip.drawn() || !clip.takesInput()) return;
        const auto inward = clip.pose().matrix.inverse();
        if (!inward) return;
        const Point point = (*inward)(inParent);
        const Node& node = clip.node();

        // What is hit in here goes to `lifted_`, and `hit_` gets its old value back, so clips
        // painted later in the same group can overwrite `hit_` without beating the lifted one.
        if (clip.unmasked()) {
            Clip* below = std::exchange(hit_, nullptr);
            enter(clip, point, named, false);
            if (hit_) lifted_ = hit_;
            hit_ = below;
        } else if (node.mask) {
            // What is lifted out of this group lies over all of it, but under what follows it, as it is painted.
            Clip* outer = std::exchange(lifted_, nullptr);
            enter(clip, point, named, maskedOut || !node.mask->area.contains(point));
            if (lifted_) hit_ = lifted_;
            lifted_ = outer;
        } else {
            enter(clip, point, named, maskedOut);
        }
    }

    void enter(Clip& clip, Point point, Clip* named, bool maskedOut) {
        if (!clip.name().empty()) named = &clip;
        // Scenery takes presses only through its clip, unless it was given an area in order to cover things.
        const bool hasArea = named == &clip || clip.node().hit;
        // A later hit overwrites an earlier one, so of two overlapping siblings the one painted
        // last wins. An unnamed child with its own area yields the named clip around it.
        if (named && hasArea && !maskedOut && clip.hitArea().contains(point)) hit_ = named;
        if (!clip.childrenTakeInput()) return;
        for (const auto& child : clip.children()) visit(*child, point, named, maskedOut);
    }

    Clip* hit_ = nullptr;
    Clip* lifted_ = nullptr;  ///< an unmasked clip, which lies over the rest of the masked group that it is in
};

std::shared_ptr<Clip> onStage(const std::weak_ptr<Clip>& watched) {
    auto clip = watched.lock();
    return clip && !clip->removed() ? clip : nullptr;
}

Point inParentOf(const Clip& clip, Point onStage) {
    return clip.parent() ? clip.parent()->toStage().inverse().value_or(Matrix{})(onStage) : onStage;
}

}  // namespace

Clip* Pointer::targetAt(Point point) const {
    return HitTest().run(stage_.root(), point);
}

bool Pointer::handOver(const Clip& target) {
    return target.hand() || (target.parent() && handOver(*target.parent()));
}

bool Pointer::hand() const {
    const auto hovered = onStage(hovered_);
    return hovered && handOver(*hovered);
}

void Pointer::move(Point to) {
    stage_.dispatch([&] {
        position_ = to;
        inside_ = true;
        // Drags first, so that handlers of `Move` find the clip where it now is.
        moveDragged();
        if (const auto pressed = onStage(pressed_)) pressed->bubble(Event::Move);
    });
}

void Pointer::press(Point at) {
    move(at);
    if (down_) return;
    stage_.dispatch([&] {
        down_ = true;
        if (Clip* target = targetAt(at)) {
            pressed_ = target->weak_from_this();
            target->bubble(Event::Press);
        }
    });
}

void Pointer::release() {
    if (!down_) return;
    stage_.dispatch([&] {
        down_ = false;
        stopDrag();
        const auto pressed = onStage(std::exchange(pressed_, {}));
        Clip* under = targetAt(position_);
        if (Clip* target = pressed ? pressed.get() : under) target->bubble(Event::Release);
        // The release handlers may have removed the clip; then there is no click.
        if (pressed && pressed.get() == under && !pressed->removed()) pressed->bubble(Event::Click);
    });
}

void Pointer::leave() {
    stage_.dispatch([&] {
        inside_ = down_ = false;
        pressed_.reset();
        stopDrag();
        stage_.root().forEach([](Clip& clip) { clip.notify(Event::Leave, clip); });
    });
}

void Pointer::hover() {
    Clip* under = inside_ ? targetAt(position_) : nullptr;
    const auto before = onStage(hovered_);
    // Set before the early return, because the look can change while the clip under the pointer
    // does not: a release over the pressed button takes it from `Down` to `Over`.
    if (under && under->node().button) under->look_ = under == pressed_.lock().get() ? Look::Down : Look::Over;
    if (under == before.get()) return;

    hovered_ = under ? under->weak_from_this() : std::weak_ptr<Clip>();
    if (before) {
        before->look_ = Look::Up;
        before->bubble(Event::Out);
    }
    // Read again through `hovered_`, as a handler of `Out` may have removed the new clip.
    if (const auto now = onStage(hovered_)) now->bubble(Event::Over);
}

void Pointer::startDrag(Clip& clip, bool centred) {
    dragged_ = clip.weak_from_this();
    // With the clip at x 100 and the pointer at 110 in its parent, the grip is -10; a move to 150
    // then puts the clip at 140.
    grip_ = centred ? Point{} : clip.position() - inParentOf(clip, position_);
    moveDragged();
}

void Pointer::moveDragged() {
    if (const auto clip = onStage(dragged_)) clip->setPosition(inParentOf(*clip, position_) + grip_);
}

}  // namespace brindlecove
