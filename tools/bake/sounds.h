// Makes a sound from its recipe: one line of SoX effects for each voice.
#pragma once

#include <filesystem>
#include <string>

namespace brindlecove::bake {

/// Returns a WAV file. Throws BakeError for a voice that SoX refuses or that clips, and for silence.
std::string makeSound(const std::filesystem::path& recipe);

}  // namespace brindlecove::bake
