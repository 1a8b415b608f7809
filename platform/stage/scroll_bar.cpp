#include "platform/stage/scroll_bar.h"

#include "platform/stage/stage.h"

namespace brindlecove {

ScrollBar::ScrollBar(Clip& bar, std::function<void(double)> moved)
    : bar_(bar),
      thumb_(bar["thumb"]),
      top_(thumb_.position()),
      travel_(2 * (bar.bounds().centre().y - thumb_.toStage().offset().y)),
      moved_(std::move(moved)) {
    bar.setChildrenInput(false);
    bar.setHand(true);
    for (const Event event : {Event::Press, Event::Move}) bar.on(event, owner_, [this](Clip&) { followPointer(); });
}

void ScrollBar::setFraction(double fraction) {
    thumb_.setPosition(top_ + Point{0, travel_ * fraction});
}

void ScrollBar::followPointer() {
    const double fromMiddle = bar_.stage().pointer().position().y - bar_.bounds().centre().y;
    const double fraction = std::clamp(0.5 + fromMiddle / travel_, 0.0, 1.0);
    setFraction(fraction);
    moved_(fraction);
}

}  // namespace brindlecove
