// A service that shows videos which earn the player a reward.
#pragma once

#include <string>

#include "platform/services/signal.h"

namespace brindlecove {

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual bool supported() const = 0;
    virtual void start(const std::string& appId) = 0;
    virtual void loadRewardedVideo(const std::string& unitId) = 0;
    virtual bool rewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;

    /// In the order in which a video watched to its end raises them.
    Signal<> screenPresented;
    Signal<> videoOpened;
    Signal<> videoRewarded;
    Signal<> videoClosed;
    Signal<> screenDismissed;

    Signal<> failedToLoad;
};

}  // namespace brindlecove
