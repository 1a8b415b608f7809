#include "platform/desktop/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

constexpr int sampleRate = 44100;  // as baked, so that playing needs no resampling
constexpr int bufferSamples = 1024;
// An open device mixes silence all the time, which a still screen should not pay for.
constexpr std::chrono::seconds idleTime{15};

void ignoreReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Where there is no sound card, ALSA would say so in a page of internals. Not every SDL brings it along.
void hushAlsa() {
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreReport))>(setHandler)(ignoreReport);
    }
}

}  // namespace

void MixerSound::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerSound::play(std::string_view /*name*/, std::string_view wav, double volume) {
    if (state_ == State::Closed) open();
    if (state_ != State::Open) return;
    idleTimer_.cancel();
    stage_.every(idleTime, idleTimer_, [this] {
        if (Mix_Playing(-1) == 0) close();
    });

    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk(Mix_LoadWAV_RW(source, /*freesrc=*/1));
    if (!chunk) return;
    Mix_VolumeChunk(chunk.get(), static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    const int channel = Mix_PlayChannel(-1, chunk.get(), /*loops=*/0);
    if (channel >= 0) channels_.at(static_cast<std::size_t>(channel)) = std::move(chunk);
}

void MixerSound::stopAll() {
    if (state_ == State::Open) Mix_HaltChannel(-1);
}

void MixerSound::open() {
    hushAlsa();
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0;
    state_ = opened ? State::Open : State::NoDevice;
    if (opened) Mix_AllocateChannels(static_cast<int>(channels_.size()));
}

void MixerSound::close() {
    if (state_ != State::Open) return;
    idleTimer_.cancel();
    channels_ = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
}

}  // namespace brindlecove
