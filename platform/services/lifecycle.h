// What the device does to the running app, and the app's way out. Events are raised inside `Stage::dispatch`.
#pragma once

#include <string_view>

#include "platform/services/signal.h"

namespace brindlecove {

/// As the top CMakeLists.txt has it.
extern const std::string_view appVersion;
/// The name by which the store and the phone's shared storage know the app.
inline constexpr std::string_view appId = "com.Vonk.Quorvane";

class Lifecycle {
public:
    /// Ends the app once the current event has been handled, without raising `closing`.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// For the window: each raises its event only on a change.
    void setActive(bool active);
    void close();

    Signal<> deactivated;
    Signal<> activated;
    Signal<> back;
    /// The window is being closed: the last chance to save.
    Signal<> closing;

private:
    bool active_ = true;
    bool quitting_ = false;
};

}  // namespace brindlecove
