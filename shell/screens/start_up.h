// Screens 1 to 8: the way from the start of the app to the title, once in a run.
// Services that start along the way add their own steps to these screens.
#pragma once

#include "shell/language_choice.h"
#include "shell/saves/backup.h"

namespace brindlecove {

class StartUp {
public:
    StartUp(Screens& screens, Backup& backup, LanguageChoice& language, Panels& panels);

private:
    void playIntro();

    Screens& screens_;
};

}  // namespace brindlecove
