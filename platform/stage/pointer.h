// The mouse or a finger: finds what is under it, sends the events, and drags.
#pragma once

#include <memory>
#include <optional>

#include "platform/geometry.h"
#include "platform/stage/clip.h"

namespace brindlecove {

class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    // What the device reports, in design units.
    void move(Point to);
    void press(Point at);
    void release();
    /// The pointer left the window, or the finger was lifted. An open press ends without a release.
    void leave();

    Point position() const { return position_; }
    bool pressed() const { return down_; }
    bool hovers(const Clip& clip) const { return hovered_.lock().get() == &clip; }
    /// Whether the cursor should be a hand.
    bool hand() const;
    /// The innermost, topmost clip that a press at this point would reach, or null.
    Clip* targetAt(Point point) const;
    /// Whether the cursor is a hand over this target.
    static bool handOver(const Clip& target);

    /// Makes the clip follow the pointer until the press ends: as it was grasped, or with its origin on the pointer.
    void startDrag(Clip& clip, bool centred);
    void stopDrag() { dragged_.reset(); }

private:
    friend class Stage;

    /// Sends over and out, and sets the buttons' looks. Things move under a still pointer too.
    void hover();
    void moveDragged();

    Stage& stage_;
    Point position_;
    bool inside_ = false;
    bool down_ = false;
    std::weak_ptr<Clip> hovered_;
    std::weak_ptr<Clip> pressed_;
    std::weak_ptr<Clip> dragged_;
    Point grip_;
};

}  // namespace brindlecove
