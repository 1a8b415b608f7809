// The title screen.
#pragma once

#include "shell/network_notice.h"
#include "shell/saves/main_save.h"
#include "shell/screens.h"

namespace brindlecove {

// Checks the network and wires the title's button, which decides when pressed: the language screen
// until LangEnter is stored, the level list afterwards.
inline void enterTitle(Screens& screens, const MainSave& save, NetworkNotice& notice) {
    notice.checkNetworkAvailable();
    const auto startFFun = [&] { screens.show(save.get(key::LangEnter) ? Screen::GameSelection : Screen::Lang); };
    screens["Titlecontinue34"].on(Event::Press, startFFun);
}

}  // namespace brindlecove
