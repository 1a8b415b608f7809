// The panel that the Back key opens and closes on any screen. It pauses nothing.
#pragma once

#include "shell/hosting/level_host.h"

namespace brindlecove {

class ExitPanel {
public:
    ExitPanel(const Device& device, Screens& screens, LevelHost& host)
        : panel_(screens["exit_panel"]), lifecycle_(device.lifecycle) {
        device.advertising.screenPresented.listen(panel_.owner(), [this] { covered_ = true; });
        device.advertising.screenDismissed.listen(panel_.owner(), [this] { covered_ = false; });
        panel_["exit_btn"].on(Event::Click, [this, &host] {
            host.store();
            lifecycle_.quit();
        });
        panel_["enter_inside"].on(Event::Click, [this] {
            panel_["BK_NOW_COMP"].setVisible(false);
            panel_.setVisible(false);
        });
    }

    void watchBackKey() {
        lifecycle_.back.listen(panel_.owner(), [this] {
            if (!covered_) panel_.setVisible(!panel_.visible());
        });
    }

private:
    Clip& panel_;
    Lifecycle& lifecycle_;
    bool covered_ = false;  ///< by an advertisement, which has the Back key to itself
};

}  // namespace brindlecove
