// Plays one-shot sound effects.
#pragma once

#include <string_view>

namespace brindlecove {

class Sound {
public:
    virtual ~Sound() = default;

    /// Plays a WAV file once, at a volume from 0 to 1. The bytes need not outlive the call.
    virtual void play(std::string_view name, std::string_view wav, double volume) = 0;
    virtual void stopAll() = 0;
};

}  // namespace brindlecove
