#include "shell/coins/gift_box.h"

#include <utility>

#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

enum BoxLook : std::uint8_t { Ready = 1, Waiting, Opening };

constexpr int secondsInDay = 24 * 60 * 60;
/// The length of one wait. Its first tick takes off the odd second, so the countdown begins at 24 hours.
constexpr int GtotalReduce = secondsInDay + 1;
constexpr int amountShownFrame = 72;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void GiftBox::attach(Clip& panel) {
    panel_ = &panel;
    panelHidden();
    part("mcGiftBox").on(Event::Press, [this] { doGiftBoxAction(); });
    part("mcGiftNotFound.btnClose").on(Event::Press, [this] { part("mcGiftNotFound").setVisible(false); });
    // A box that was still opening went with the old panel, but its gift has been drawn.
    if (opening_) getCoinFromGiftBox();
}

void GiftBox::panelShown() {
    if (opening_) return;
    if (!ready()) Gifttimer();
    checkALLOffers();
}

void GiftBox::doGiftBoxAction() {
    if (opening_) return;
    if (ready()) return openGift();
    part("mcGiftNotFound").setVisible(true);
}

void GiftBox::openGift() {
    opening_ = Gift::drawn(device_.random.between(1, 100));
    part("mcGiftBox").show(Opening);
    Clip& animation = part("mcGiftBox.mcGiftBox");
    animation.onFrame(amountShownFrame, [this, &animation] { animation["coinNo"].show(opening_->picture); });
    animation.onFrame(lastFrame, [this] { getCoinFromGiftBox(); });
}

void GiftBox::getCoinFromGiftBox() {
    const int coins = std::exchange(opening_, std::nullopt)->coins;
    // The wallet's write saves these too, so no crash can keep the coins without the wait, or the wait without them.
    save_.set(key::isGiftBoxAvaiable, false);
    save_.set(key::GofferTimeFinish, true);
    save_.set(key::GsaveTime, static_cast<double>(device_.clock.now().count()));
    setSecondsLeft(GtotalReduce);
    if (panel_->visible()) keepTicking();
    wallet_.add(coins);
    events_.dailygiftOpen(save_.get(key::ssst));
}

void GiftBox::Gifttimer() {
    const auto now = static_cast<double>(device_.clock.now().count());
    if (save_.get(key::GsaveTime) <= 0) save_.store(key::GsaveTime, now);
    // A clock that has been set back counts as no time at all.
    const double elapsed = std::clamp<double>((now - save_.get(key::GsaveTime)) / 1000, 0, GtotalReduce);
    keepTicking();
    setSecondsLeft(GtotalReduce - static_cast<int>(elapsed) - 1);
}

void GiftBox::keepTicking() {
    GidT2T_.cancel();
    device_.stage.every(std::chrono::seconds(1), GidT2T_, [this] { setSecondsLeft(save_.get(key::GtaotalRtime) - 1); });
}

void GiftBox::setSecondsLeft(int seconds) {
    save_.set(key::GtaotalRtime, std::max(seconds, 0));
    if (seconds <= 0) {
        GidT2T_.cancel();
        save_.set(key::isGiftBoxAvaiable, true);
        save_.store(key::GofferTimeFinish, false);
    }
    checkALLOffers();
}

void GiftBox::checkALLOffers() {
    part("mcGiftBox").show(ready() ? Ready : Waiting);
    part("GiftTimer").setVisible(!ready());
    const int seconds = std::min(save_.get(key::GtaotalRtime), secondsInDay);
    part("Ttxt1").setText(twoDigits(seconds / 3600) + " :");
    part("Ttxt2").setText(twoDigits(seconds / 60 % 60) + " :");
    part("Ttxt3").setText(twoDigits(seconds % 60));
}

}  // namespace brindlecove
