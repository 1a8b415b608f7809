// The screen "gameselection": levels 1 to 101 as tiles on six pages.
#pragma once

#include "shell/hosting/completion.h"
#include "shell/panels.h"

namespace brindlecove {

class LevelList {
public:
    LevelList(Screens& screens, Panels& panels, MainSave& save, Completion& completion)
        : screens_(screens), panels_(panels), save_(save), completion_(completion) {}

    void enter();
    /// The last of the screen's entry steps: after the next-level button it goes straight on to that level.
    void chainToNextLevel();

    /// The panel of this visit; null on other screens, and if its module is missing.
    Clip* Titlepanel() const { return screens_.root().find("titlemc.title_panel_mc"); }

private:
    void showPage(Clip& panel, int page);
    void start(int level);

    Screens& screens_;
    Panels& panels_;
    MainSave& save_;
    Completion& completion_;
    int Fframe_ = 1;  ///< the page last reached with the arrows
};

}  // namespace brindlecove
