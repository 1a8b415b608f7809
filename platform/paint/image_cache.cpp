#include "platform/paint/image_cache.h"

#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace brindlecove {
namespace {

constexpr std::size_t budgetPixels = std::size_t{10} << 20;
constexpr int longestSide = 8192;
constexpr std::size_t mostDecoders = 4;

bool plausible(int width, int height) {
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

Bitmap decodeJpeg(const unsigned char* file, std::size_t size) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int sampling = 0;
    int colours = 0;
    if (tjDecompressHeader3(decoder.get(), file, size, &width, &height, &sampling, &colours) != 0) return {};
    if (!plausible(width, height)) return {};
    Bitmap bitmap(width, height);
    auto* out = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    if (tjDecompress2(decoder.get(), file, size, out, width, 0, height, TJPF_BGRA, 0) != 0) return {};
    return bitmap;
}

Bitmap decodeWebp(const unsigned char* file, std::size_t size) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(file, size, &config.input) != VP8_STATUS_OK) return {};
    if (!plausible(config.input.width, config.input.height)) return {};
    Bitmap bitmap(config.input.width, config.input.height);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width * 4,
                            bitmap.pixels.size() * 4};
    if (WebPDecode(file, size, &config) != VP8_STATUS_OK) return {};
    return bitmap;
}

}  // namespace

Bitmap decodeImage(const Image& image) {
    const auto* file = reinterpret_cast<const unsigned char*>(image.file.data());
    return image.opaque ? decodeJpeg(file, image.file.size()) : decodeWebp(file, image.file.size());
}

void ImageCache::prepare(const std::vector<std::shared_ptr<const Image>>& images) {
    entries_.remove_if([](const Entry& entry) { return entry.image.expired(); });

    std::list<Entry> wanted;
    std::vector<Entry*> missing;
    for (const auto& image : images) {
        if (std::ranges::count(wanted, image.get(), &Entry::address) > 0) continue;
        if (const auto kept = std::ranges::find(entries_, image.get(), &Entry::address); kept != entries_.end()) {
            wanted.splice(wanted.end(), entries_, kept);
        } else {
            missing.push_back(&wanted.emplace_back(Entry{.image = image, .address = image.get()}));
        }
    }

    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (auto i = next++; i < missing.size(); i = next++) missing[i]->bitmap = decodeImage(*missing[i]->address);
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(missing.size(), mostDecoders)) others.emplace_back(decode);
    decode();
    others.clear();

    std::size_t pixels = 0;
    for (const Entry& entry : wanted) pixels += entry.bitmap.pixels.size();
    entries_.remove_if([&](const Entry& entry) { return (pixels += entry.bitmap.pixels.size()) > budgetPixels; });
    entries_.splice(entries_.begin(), wanted);
}

const Bitmap& ImageCache::get(const Image& image) const {
    return std::ranges::find(entries_, &image, &Entry::address)->bitmap;
}

}  // namespace brindlecove
