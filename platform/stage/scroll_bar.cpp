#include "platform/stage/scroll_bar.h"

#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

Matrix fromStageInto(const Clip& clip) {
    return clip.toStage().inverse().value_or(Matrix{});
}

}  // namespace

// Everything is measured where the thumb moves, so that a bar that is scaled or moved still follows the pointer.
ScrollBar::ScrollBar(Clip& bar, std::function<void(double)> moved)
    : bar_(bar),
      thumb_(bar["thumb"]),
      top_(thumb_.position()),
      travel_(2 * (fromStageInto(*thumb_.parent())(bar.bounds().centre()).y - top_.y)),
      moved_(std::move(moved)) {
    bar.setChildrenInput(false);
    bar.setHand(true);
    for (const Event event : {Event::Press, Event::Move}) bar.on(event, owner_, [this](Clip&) { followPointer(); });
}

void ScrollBar::setFraction(double fraction) {
    thumb_.setPosition(top_ + Point{0, travel_ * fraction});
}

Point ScrollBar::pointerInTrack() const {
    return fromStageInto(*thumb_.parent())(bar_.stage().pointer().position());
}

void ScrollBar::followPointer() {
    const double fraction = std::clamp((pointerInTrack().y - top_.y) / travel_, 0.0, 1.0);
    setFraction(fraction);
    moved_(fraction);
}

}  // namespace brindlecove
