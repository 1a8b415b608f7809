// The panel in which coins are earned, over the level list or over a running level.
#pragma once

#include "shell/coins/gift_box.h"
#include "shell/coins/rewarded_videos.h"
#include "shell/links/links.h"
#include "shell/panels.h"

namespace brindlecove {

class EarnCoinsPanel {
public:
    EarnCoinsPanel(Panels& panels, Wallet& wallet, GiftBox& gift, RewardedVideos& videos, Links& links)
        : panels_(panels), wallet_(wallet), gift_(gift), videos_(videos), links_(links) {}

    /// Makes the panel anew, hidden. It stays for as long as the level list or a level is shown.
    void make();
    void earnCoins();
    /// As soon as the balance covers `price`, the panel closes and runs `then`; never once it has been closed.
    void earnCoinsFor(int price, Action then);

private:
    void close();

    Panels& panels_;
    Wallet& wallet_;
    GiftBox& gift_;
    RewardedVideos& videos_;
    Links& links_;

    Clip* mcEarnCoins_ = nullptr;
    Owner visit_;
};

}  // namespace brindlecove
