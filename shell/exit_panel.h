// The panel that the Back key opens and closes on any screen. It pauses nothing.
#pragma once

#include "shell/hosting/level_host.h"

namespace brindlecove {

class ExitPanel {
public:
    ExitPanel(Screens& screens, Lifecycle& lifecycle, LevelHost& host)
        : panel_(screens["exit_panel"]), lifecycle_(lifecycle) {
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
        lifecycle_.back.listen(panel_.owner(), [this] { panel_.setVisible(!panel_.visible()); });
    }

private:
    Clip& panel_;
    Lifecycle& lifecycle_;
};

}  // namespace brindlecove
