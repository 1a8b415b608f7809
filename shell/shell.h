// The app itself: it owns the shell's parts, wires them to the screens, and starts the first screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/record.h"

namespace brindlecove {

class Shell {
public:
    /// Throws ModuleError if the shell's own art is missing from the package.
    explicit Shell(const Device& device);
    /// Stores nothing: that is done when the device announces the end.
    ~Shell();

    /// For tools that watch the game.
    struct Status {
        struct Level {
            std::string view;
            bool locked = false;
            SharedRecord record;
        };

        std::string screen;
        int ssst = 0;
        int totalCoins = 0;
        std::string languge;
        std::optional<Level> level;
    };
    Status status() const;

private:
    struct Wiring;
    std::unique_ptr<Wiring> wiring_;
};

}  // namespace brindlecove
