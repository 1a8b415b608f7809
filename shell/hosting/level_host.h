// Holds the running level, from the hand-shake until it is unloaded, and hides which of the two layouts it has.
#pragma once

#include <memory>

#include "contract/level.h"
#include "platform/device.h"
#include "shell/saves/main_save.h"
#include "shell/saves/range_files.h"
#include "shell/screens.h"

namespace brindlecove {

class LevelHost {
public:
    LevelHost(const Device& device, Screens& screens, const MainSave& save, RangeFiles& ranges)
        : device_(device), screens_(screens), save_(save), ranges_(ranges) {}
    LevelHost(const LevelHost&) = delete;
    LevelHost& operator=(const LevelHost&) = delete;
    ~LevelHost();

    /// Runs the current level's module. Throws ModuleError, with nothing hosted, if it cannot be run.
    void host(std::shared_ptr<Module> module, contract::Host& bridge);
    /// Gives the level the shell, its options and the language.
    void shakeHands();

    /// Null while nothing is hosted; the view also if the level has none.
    contract::GameObject* game() const;
    contract::GameView* view() const;
    bool inPlay() const { return view() && contract::isPlayView(view()->currentView()); }
    bool secondLayout() const { return save_.get(key::ssst) > lastFirstLayoutLevel; }

    /// Writes the level's record to the disk, if one is hosted.
    void store();
    /// Stores the level, unloads it and shows the level list.
    void MainMenu();

    /// Raised before the level goes. Whoever holds a callback of the level's must drop it now.
    Signal<> unloading;

private:
    struct Hosted;

    void unload();

    const Device& device_;
    Screens& screens_;
    const MainSave& save_;
    RangeFiles& ranges_;
    std::shared_ptr<Hosted> hosted_;
};

}  // namespace brindlecove
