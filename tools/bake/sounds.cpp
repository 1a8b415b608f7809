/*
 * Renders each voice of a recipe with SoX, adds the voices into one float mix and packs that as a
 * mono WAV file of 16-bit samples. makeSound hands the effects on each line to addVoice, which
 * runs sox and sums its output into the shared mix. The loudest sample is known only when all
 * voices are in, so wavOf scales the whole mix by one gain, and the voices keep their balance.
 */
#include "tools/bake/sounds.h"

#include <gio/gio.h>

#include <fstream>
#include <span>

#include "platform/art/archive.h"
#include "tools/bake/canvas.h"
#include "tools/bake/svg.h"

namespace brindlecove::bake {
namespace {

constexpr std::uint32_t sampleRate = 44100;
constexpr float peak = 0.63F;  // -4 dB

// The span borrows the memory of `bytes` and must not outlive them; a last incomplete T is
// dropped.
template <class T>
std::span<const T> contentOf(GBytes* bytes) {
    gsize size = 0;
    const void* data = g_bytes_get_data(bytes, &size);
    return {static_cast<const T*>(data), size / sizeof(T)};
}

void addVoice(std::vector<float>& mix, const std::vector<std::string>& effects, const std::string& place) {
    // -R makes noise the same in every build; the trim ends a voice that would go on for ever.
    auto words = split("sox -R -r " + std::to_string(sampleRate) + " -c 1 -n -t f32 -");
    words.insert(words.end(), effects.begin(), effects.end());
    words.insert(words.end(), {"trim", "0", "15"});
    std::vector<const char*> arguments;
    // The pointers lead into `words`, which must not change until sox has started.
    for (const std::string& word : words) arguments.push_back(word.c_str());
    arguments.push_back(nullptr);

    const auto pipes = static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE);
    const Handle<GSubprocess, g_object_unref> sox(g_subprocess_newv(arguments.data(), pipes, nullptr));
    GBytes* out = nullptr;
    GBytes* err = nullptr;
    if (!sox || !g_subprocess_communicate(sox.get(), nullptr, nullptr, &out, &err, nullptr))
        throw BakeError("cannot run sox");
    const Handle<GBytes, g_bytes_unref> samples(out);
    const Handle<GBytes, g_bytes_unref> remarks(err);

    const std::string remark(contentOf<char>(err).begin(), contentOf<char>(err).end());
    // SoX only warns of clipping and still exits with success, so its remarks are searched too.
    if (!g_subprocess_get_successful(sox.get()) || remark.find("clipped") != std::string::npos) {
        throw BakeError(place + ": " + remark);
    }
    const auto voice = contentOf<float>(out);
    // A longer voice extends the mix with zeros; a shorter one leaves the tail alone.
    mix.resize(std::max(mix.size(), voice.size()));
    std::transform(voice.begin(), voice.end(), mix.begin(), mix.begin(), std::plus<>());
}

std::string wavOf(const std::vector<float>& mix, float gain) {
    const auto tag = [](std::string_view name) {
        return std::bit_cast<std::uint32_t>(std::array{name[0], name[1], name[2], name[3]});
    };
    const auto dataSize = static_cast<std::uint32_t>(mix.size() * 2);
    ArchiveWriter file;
    // 36 bytes stand between the size field and the samples: 4 for WAVE, 24 for the fmt chunk, 8
    // for the head of the data chunk.
    file(tag("RIFF"), 36 + dataSize, tag("WAVE"), tag("fmt "), std::uint32_t{16});
    // Plain samples, one channel, two bytes of 16 bits each.
    file(std::uint16_t{1}, std::uint16_t{1}, sampleRate, sampleRate * 2, std::uint16_t{2}, std::uint16_t{16});
    file(tag("data"), dataSize);
    // With the gain from makeSound the largest value is 0.63 * 32767, about 20643, so it fits 16
    // bits.
    for (const float sample : mix) file(static_cast<std::int16_t>(std::lround(sample * gain * 32767)));
    return file.take();
}

}  // namespace

std::string makeSound(const std::filesystem::path& recipe) {
    std::vector<float> mix;
    std::ifstream lines(recipe);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // A remark needs a # at the start of the line or after a blank; a # inside a word stays.
        const auto effects = split(line.substr(0, line.starts_with('#') ? 0 : line.find(" #")), " \t");
        if (!effects.empty()) addVoice(mix, effects, recipe.string() + ':' + std::to_string(lineNumber));
    }
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Keeps the division below from dividing by 0. A recipe without voices, or one that cannot be
    // opened, ends here too.
    if (loudest == 0) throw BakeError(recipe.string() + ": the sound is silent");
    return wavOf(mix, peak / loudest);
}

}  // namespace brindlecove::bake
