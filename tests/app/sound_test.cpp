#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/mixer_sound.h"
#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Two seconds of 8-bit sound at 8000 Hz.
const std::string wav =
    "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\x3E\0\0"s +
    std::string(16000, '\xF0');

// The device is opened by the first sound, and its idle timer is the sign that it is open.
TEST(MixerSound, HoldsTheDeviceOnlyAroundSounds) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Stage stage;
    MixerSound sound(stage);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(stage.nextDue());
        sound.play("damaged", wav.substr(0, 20), 1);
        for (int i = 0; i < 20; ++i) sound.play("more than there are channels", wav, 0.8);
        EXPECT_TRUE(stage.nextDue());
        sound.stopAll();
        stage.advanceTo(stage.now() + 1min);
    }
}

TEST(MixerSound, IsSilentWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none at all", 1);
    Stage stage;
    MixerSound sound(stage);
    sound.play("click", wav, 1);
    sound.stopAll();
    EXPECT_FALSE(stage.nextDue());
}

}  // namespace
}  // namespace brindlecove
