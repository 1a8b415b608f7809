// The settings panel of the level list: the sound switch, and the ways to help, language, backup and the maker.
#pragma once

#include "shell/links/links.h"

namespace brindlecove {

class SettingsPanel {
public:
    SettingsPanel(const Device& device, Screens& screens, MainSave& save, Links& links)
        : device_(device), screens_(screens), save_(save), links_(links) {}

    /// Wires the panel of this visit of the level list.
    void enter();
    void show() { screens_["settings_panel"].setVisible(true); }
    /// From now on the level list opens with the panel up, until the player closes it.
    void keepOpen() { setn_id_ = true; }

private:
    void wireSoundSwitch(Clip& btnMute);
    void wireLinks(Clip& panel);
    void ContactFun() const;

    const Device& device_;
    Screens& screens_;
    MainSave& save_;
    Links& links_;
    bool setn_id_ = false;
};

}  // namespace brindlecove
