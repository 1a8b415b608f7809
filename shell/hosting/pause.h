// Stores and freezes the running level while the app is in the background or under an advertisement.
#pragma once

#include "shell/hosting/level_host.h"

namespace brindlecove {

class Pause {
public:
    Pause(const Device& device, Screens& screens, LevelHost& host);

    /// From now on, losing the foreground pauses.
    void watchLifecycle();

private:
    void deActivate();
    void continueFun();

    const Device& device_;
    Clip& popupMc_;
    LevelHost& host_;
    bool foreground_ = true;
    Owner owner_;
};

}  // namespace brindlecove
