// A desktop computer as the game's device: real time, a window and its events, and the loop that runs them.
#pragma once

#include <chrono>

#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/network_watch.h"
#include "platform/desktop/window.h"
#include "platform/device.h"
#include "platform/paint/painter.h"
#include "platform/services/local_services.h"
#include "platform/stage/stage.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace brindlecove {

class Desktop {
public:
    /// Throws std::runtime_error when the settings are malformed or there is no display.
    explicit Desktop(const Locations& locations);

    Device& device() { return device_; }

    /// Until the game quits or the window is closed.
    void run();

    // For the benchmark, which runs the loop by itself.

    /// Shows what has changed, and says whether anything had.
    bool show();
    /// Sleeps until something happens, and hands it to the game.
    void awaitEvents();
    /// Makes it later without waiting.
    void skip(Duration time) { start_ -= time; }

private:
    class SystemOpener final : public AddressOpener {
        void open(const std::string& address) override;
    };

    Duration elapsed() const;
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);

    Stage stage_;
    LocalServices services_;
    Painter painter_;
    Window window_;
    MixerSound sound_{stage_};
    NetworkWatch networkWatch_{stage_, services_.network};
    SystemClock clock_;
    SeededRandom random_{std::random_device()()};
    SystemOpener opener_;
    Device device_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace brindlecove
