// The one dialog that asks before the game sends the player to a web page or the store.
#pragma once

#include "shell/panels.h"
#include "shell/saves/main_save.h"

namespace brindlecove {

class ConfirmDialog {
public:
    /// What the dialog says; also its frame.
    enum Wording : std::uint8_t { Link = 1, Solution, Store };

    ConfirmDialog(Panels& panels, MainSave& save) : panels_(panels), save_(save) {}

    /// Makes the dialog anew, hidden. It stays for all later screens.
    void make();
    /// Runs `yes` if the player agrees, or has chosen not to be asked about solutions. Replaces an open request.
    void ConfirmFun(Wording wording, Action yes);

private:
    void close();

    Panels& panels_;
    MainSave& save_;
    Clip* ConfirmMc_ = nullptr;
};

}  // namespace brindlecove
