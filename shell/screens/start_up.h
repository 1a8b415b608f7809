// Screens 1 to 8: the way from the start of the app to the title, once in a run.
// Services that start along the way add their own steps to these screens.
#pragma once

#include "shell/language_choice.h"

namespace brindlecove {

class StartUp {
public:
    StartUp(Screens& screens, Files& files, MainSave& save, LanguageChoice& language, Panels& panels);

private:
    void playIntro();
    void declaration();

    Screens& screens_;
    MainSave& save_;
    LanguageChoice& language_;
};

}  // namespace brindlecove
