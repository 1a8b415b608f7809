/*
 * Pays coins for watched videos and keeps the next one loading: the first load follows the start
 * of the service, later ones the closing of a video or a press that finds none ready.
 */
#include "shell/coins/rewarded_videos.h"

#include "shell/spinner.h"

namespace brindlecove {
namespace {

constexpr int WATCH_VIDEO_COINS = 5;

}  // namespace

void RewardedVideos::a_startFun() {
    if (!service_.supported()) return;
    service_.start(settings_.text("advertising.app_id"));
    // Reward and closing are separate events: coins come from the first alone, and closing loads
    // the next video whether or not this one paid.
    service_.videoRewarded.listen(owner_, [this] { wallet_.add(WATCH_VIDEO_COINS); });
    service_.videoClosed.listen(owner_, [this] { PreloadRewardVideo(); });
    PreloadRewardVideo();
}

void RewardedVideos::attach(Clip& panel) {
    Clip& spinner = panel["pros1"];
    const auto stopSpinner = [&spinner] { setSpinning(spinner, false); };
    // Tied to the spinner's owner, not to `owner_`, since the handler refers to a clip that goes
    // with its panel.
    service_.videoOpened.listen(spinner.owner(), stopSpinner);
    service_.failedToLoad.listen(spinner.owner(), stopSpinner);
    panel["mcWatchVideo"].on(Event::Press, [this, &spinner] {
        setSpinning(spinner, true);
        ShowPendingRewardedVideo();
    });
}

void RewardedVideos::PreloadRewardVideo() {
    service_.loadRewardedVideo(settings_.text("advertising.rewarded_unit"));
}

void RewardedVideos::ShowPendingRewardedVideo() {
    if (!service_.supported()) return;
    if (service_.rewardedVideoReady()) return service_.showRewardedVideo();
    PreloadRewardVideo();
}

}  // namespace brindlecove
