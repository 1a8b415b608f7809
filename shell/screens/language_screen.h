// The screen "lang", on which a language is picked and confirmed.
#pragma once

#include "shell/language_choice.h"
#include "shell/network_notice.h"

namespace brindlecove {

inline void enterLanguageScreen(Screens& screens, MainSave& save, LanguageChoice& language, NetworkNotice& notice) {
    const auto Titlecontinuefun1 = [&] {
        save.set(key::languge, save.get(key::languge));
        save.set(key::str3, save.get(key::str3));
        save.store(key::LangEnter, true);
        notice.hide();
        screens.show(Screen::GameSelection);
    };
    // Without the panel there would be no way on.
    if (!language.makePanel("langmc2", Titlecontinuefun1)) screens.show(Screen::GameSelection);
}

}  // namespace brindlecove
