#pragma once

#include <string_view>

#include "platform/services/event.h"

namespace brindlecove {

inline constexpr std::string_view appVersion = "1.0";

// What the device does to the running app, and the app's way out. Events are raised inside `Stage::dispatch`.
class Lifecycle {
public:
    // Ends the app once the current event has been handled, without raising `closing`.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // For the window: each raises its event only on a change.
    void setActive(bool active) {
        if (std::exchange(active_, active) != active) (active ? activated : deactivated).raise();
    }
    void close() {
        if (!std::exchange(quitting_, true)) closing.raise();
    }

    Event<> deactivated;
    Event<> activated;
    Event<> back;
    // The window is being closed: the last chance to save.
    Event<> closing;

private:
    bool active_ = true;
    bool quitting_ = false;
};

}  // namespace brindlecove
