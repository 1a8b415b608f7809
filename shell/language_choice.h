// The one language of the whole game, and the panel in which the player picks it.
#pragma once

#include <string_view>

#include "platform/services/signal.h"
#include "shell/panels.h"
#include "shell/saves/main_save.h"

namespace brindlecove {

class LanguageChoice {
public:
    LanguageChoice(Screens& screens, Panels& panels, MainSave& save)
        : screens_(screens), panels_(panels), save_(save) {}

    /// Sets all texts, those on the stage and those still to be made, to the saved language.
    void apply();
    /// Makes a panel in that holder; null if there is none to be had. `done` follows its continue button.
    Clip* makePanel(std::string_view holder, Action done);

    /// Raised with the key once it has been saved.
    Signal<std::string_view> picked;

private:
    void pick(Clip& panel, int position);

    Screens& screens_;
    Panels& panels_;
    MainSave& save_;
};

}  // namespace brindlecove
