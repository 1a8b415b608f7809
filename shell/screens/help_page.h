// The screen "helppage": plays the lesson, and returns to the level list when it ends or is skipped.
#pragma once

#include "shell/panels.h"

namespace brindlecove {

inline void enterHelpPage(Screens& screens, Panels& panels) {
    const auto leave = [&screens] { screens.show(Screen::GameSelection); };
    Clip* playpanel = panels.getClass("playpanel_mc", "plmcm");
    if (!playpanel) return leave();
    (*playpanel)["skipbtn"].on(Event::Press, leave);
    playpanel->onFrame(lastFrame, leave);
    playpanel->playFrom(2);
}

}  // namespace brindlecove
