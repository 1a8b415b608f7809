// Plays the game in its real window, for measuring.
#pragma once

#include <functional>
#include <string_view>

#include "platform/desktop/desktop.h"
#include "shell/shell.h"

namespace brindlecove {

class WindowPlayer {
public:
    explicit WindowPlayer(const Locations& locations) : desktop_(locations), shell_(desktop_.device()) {}

    Device& device() { return desktop_.device(); }

    void toLevelList();
    /// From the level list to the level's first room.
    void enterLevel(int level);
    /// By way of the completion screen, which is the one way out that every level has.
    void leaveLevel();

    /// Runs the game, as its own loop does, for this much real time.
    void idle(Duration time);
    /// How long `change` and then showing it take; zero if there was nothing new to show.
    Duration timeToShow(const Action& change);

private:
    void click(std::string_view target);
    void clickIfReachable(std::string_view target);
    /// Skips through time instead of waiting.
    void hurryUntil(const std::function<bool(const Shell::Status&)>& arrived);

    Desktop desktop_;
    Shell shell_;
    Stage& stage_ = desktop_.device().stage;
};

}  // namespace brindlecove
