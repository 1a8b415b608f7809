// Keeps one rewarded video loaded, shows it on request, and pays for each that is watched to its reward.
#pragma once

#include "platform/device.h"
#include "shell/coins/wallet.h"

namespace brindlecove {

class RewardedVideos {
public:
    RewardedVideos(const Device& device, Wallet& wallet)
        : settings_(device.settings), service_(device.advertising), wallet_(wallet) {}

    /// Starts the advertising service, if the device has one.
    void a_startFun();
    /// Takes over the watch-video button and the spinner of a new earn-coins panel.
    void attach(Clip& panel);

private:
    void PreloadRewardVideo();
    void ShowPendingRewardedVideo();

    const Settings& settings_;
    Advertising& service_;
    Wallet& wallet_;
    Owner owner_;
};

}  // namespace brindlecove
