// Sound effects through SDL_mixer. Without a sound device it stays silent.
#pragma once

#include <array>
#include <memory>

#include "platform/sound.h"
#include "platform/stage/owner.h"

struct Mix_Chunk;

namespace brindlecove {

class Stage;

class MixerSound final : public Sound {
public:
    explicit MixerSound(Stage& stage) : stage_(stage) {}
    ~MixerSound() override { close(); }

    void play(std::string_view name, std::string_view wav, double volume) override;
    void stopAll() override;

private:
    enum class State { Closed, Open, NoDevice };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    void open();
    void close();

    Stage& stage_;
    State state_ = State::Closed;
    /// What each of the mixer's channels plays, or played last.
    std::array<std::unique_ptr<Mix_Chunk, FreeChunk>, 16> channels_;
    Owner idleTimer_;
};

}  // namespace brindlecove
