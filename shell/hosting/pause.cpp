/*
 * Freezes the level by stopping the sound, showing the popup, storing the record and halting the
 * stage's ticks, and undoes this in two separate steps. The ticks return with the foreground,
 * while the level itself resumes only through `continueFun`, run by the popup's button or the end
 * of an advertisement.
 */
#include "shell/hosting/pause.h"

namespace brindlecove {

Pause::Pause(const Device& device, Screens& screens, LevelHost& host)
    : device_(device), popupMc_(screens["popupMc"]), host_(host) {
    popupMc_["continu"].on(Event::Press, [this] { continueFun(); });
    device.lifecycle.closing.listen(owner_, [this] { host_.store(); });
    device.advertising.screenPresented.listen(owner_, [this] { deActivate(); });
    device.advertising.screenDismissed.listen(owner_, [this] {
        continueFun();
        // No activation follows an advertisement that never took the foreground away.
        if (foreground_) device_.stage.setTickRate(Stage::normalTickRate);
    });
}

void Pause::watchLifecycle() {
    device_.lifecycle.deactivated.listen(owner_, [this] {
        // Cleared so that an advertisement dismissed while the app is still in the background
        // leaves the tick rate at 0 until `activated`.
        foreground_ = false;
        deActivate();
    });
    device_.lifecycle.activated.listen(owner_, [this] {
        foreground_ = true;
        device_.stage.setTickRate(Stage::normalTickRate);
    });
}

void Pause::deActivate() {
    device_.sound.stopAll();
    popupMc_.setVisible(true);
    if (auto* game = host_.game()) {
        game->setPausevar(true);
        if (host_.secondLayout() && host_.view()) host_.view()->setPausevar(true);
        // Stored at each pause, since the system may end an app in the background without notice.
        host_.store();
        if (host_.inPlay()) game->removel();
    }
    device_.stage.setTickRate(0);
}

void Pause::continueFun() {
    popupMc_.setVisible(false);
    auto* game = host_.game();
    if (!game) return;
    if (host_.secondLayout()) {
        game->setPausevar(false);
        if (host_.view()) host_.view()->setPausevar(false);
    }
    game->soundreset();
    if (host_.inPlay()) game->resumePlay();
}

}  // namespace brindlecove
