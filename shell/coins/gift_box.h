// The daily gift: a box in the earn-coins panel that opens once a day, and the countdown to the next one.
#pragma once

#include <optional>

#include "platform/device.h"
#include "shell/analytics_events.h"
#include "shell/coins/wallet.h"

namespace brindlecove {

struct Gift {
    /// The gift for a draw from 1 to 100.
    static constexpr Gift drawn(int draw) { return draw <= 80 ? Gift{50, 1} : draw <= 95 ? Gift{75, 2} : Gift{100, 3}; }

    int coins;
    int picture;
};

class GiftBox {
public:
    GiftBox(const Device& device, MainSave& save, Wallet& wallet, AnalyticsEvents& events)
        : device_(device), save_(save), wallet_(wallet), events_(events) {}

    /// Takes over the box, the countdown and the notice of a new panel.
    void attach(Clip& panel);
    /// The countdown runs only between these two. Time away is made up from the wall clock.
    void panelShown();
    void panelHidden() { GidT2T_.cancel(); }

private:
    bool ready() const { return save_.get(key::isGiftBoxAvaiable); }
    Clip& part(std::string_view names) const { return (*panel_)[names]; }

    void doGiftBoxAction();
    void openGift();
    void getCoinFromGiftBox();
    /// Starts the countdown from what the wall clock says is left.
    void Gifttimer();
    void keepTicking();
    void setSecondsLeft(int seconds);
    /// Gives the box and the countdown the look of the saved state.
    void checkALLOffers();

    const Device& device_;
    MainSave& save_;
    Wallet& wallet_;
    AnalyticsEvents& events_;

    Clip* panel_ = nullptr;  ///< used only from its own handlers and while it is shown
    std::optional<Gift> opening_;
    Owner GidT2T_;  ///< the countdown's timer
};

}  // namespace brindlecove
