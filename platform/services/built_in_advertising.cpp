/*
 * Plays a rewarded video from a module in the package and raises the events of an advertising
 * service. `loadRewardedVideo` queues `load`, which fills `loaded_`; `showRewardedVideo` spends
 * that on one clip, and a click, the back event and the timer all end in `close`.
 */
#include "platform/services/built_in_advertising.h"

#include <utility>

#include "platform/services/whole_file.h"

namespace brindlecove {
namespace {

constexpr std::string_view videoName = "RewardedVideo";
constexpr int framesPerSecond = 24;
constexpr Duration frameTime = Duration(std::chrono::seconds(1)) / framesPerSecond;

}  // namespace

void BuiltInAdvertising::loadRewardedVideo(const std::string& /*unitId*/) {
    // Like any such service, it answers later.
    stage_.after({}, owner_, [this] { load(); });
}

void BuiltInAdvertising::load() {
    const auto file = (packageDir_ / "modules" / videoName).concat(moduleExtension);
    try {
        loaded_ = Module::load(videoName, readWholeFile(file).value_or(""));
    } catch (const ModuleError&) {
        failedToLoad.raise();
    }
}

void BuiltInAdvertising::showRewardedVideo() {
    if (!loaded_) return;
    // Emptying `loaded_` makes one load good for one showing.
    Clip& video = stage_.root().add(std::exchange(loaded_, nullptr)->make(stage_, videoName));
    video["closeVideo"].on(Event::Click, [this, &video] { close(video); });
    lifecycle_.back.listen(video.owner(), [this, &video] { close(video); });

    // The game stops the frame tick while it is covered, so a timer moves the video on.
    stage_.every(frameTime, video.owner(), [this, &video] {
        if (video.shows(lastFrame)) {
            videoRewarded.raise();
            // `close` removes the clip, so nothing here may touch `video` after it. The reward is
            // raised only on this path, not when the player closes early.
            return close(video);
        }
        video.show(video.frame() + 1);
        // With 120 frames, frame 25 shows 95 / 24 + 1 = 4; the last second shows 1, never 0.
        video["countdown"].setText(std::to_string((video.frameCount() - video.frame()) / framesPerSecond + 1));
    });
    screenPresented.raise();
    videoOpened.raise();
}

void BuiltInAdvertising::close(Clip& video) {
    video.remove();
    videoClosed.raise();
    screenDismissed.raise();
}

}  // namespace brindlecove
