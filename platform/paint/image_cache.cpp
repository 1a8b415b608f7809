#include "platform/paint/image_cache.h"

#include <turbojpeg.h>
#include <webp/decode.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <optional>
#include <span>
#include <thread>

namespace brindlecove {
namespace {

constexpr std::size_t budgetPixels = std::size_t{10} << 20;
constexpr int longestSide = 8192;
constexpr std::size_t mostDecoders = 8;

using Decoder = std::unique_ptr<void, decltype(&tjDestroy)>;

bool plausible(int width, int height) {
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

std::span<const unsigned char> bytesOf(const std::string& band) {
    return {reinterpret_cast<const unsigned char*>(band.data()), band.size()};
}

/// The width and height that a band's header gives.
std::optional<std::pair<int, int>> sizeOf(const std::string& band, bool jpeg) {
    const auto file = bytesOf(band);
    int width = 0;
    int height = 0;
    if (jpeg) {
        const Decoder decoder(tjInitDecompress(), tjDestroy);
        int sampling = 0;
        int colours = 0;
        if (tjDecompressHeader3(decoder.get(), file.data(), file.size(), &width, &height, &sampling, &colours) != 0) {
            return {};
        }
    } else if (!WebPGetInfo(file.data(), file.size(), &width, &height)) {
        return {};
    }
    if (!plausible(width, height)) return {};
    return std::pair{width, height};
}

/// One band of one picture, and the rows of its bitmap that it fills.
struct Task {
    const std::string* band = nullptr;
    bool jpeg = false;
    Bitmap* bitmap = nullptr;
    std::size_t firstPixel = 0;
    std::size_t pixels = 0;
    std::atomic<bool>* failed = nullptr;
};

bool decode(const Task& task) {
    const auto file = bytesOf(*task.band);
    const int width = task.bitmap->width;
    const auto height = static_cast<int>(task.pixels / static_cast<std::size_t>(width));
    auto* out = reinterpret_cast<std::uint8_t*>(task.bitmap->pixels.data() + task.firstPixel);
    if (task.jpeg) {
        const Decoder decoder(tjInitDecompress(), tjDestroy);
        return tjDecompress2(decoder.get(), file.data(), file.size(), out, width, 0, height, TJPF_BGRA, 0) == 0;
    }
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {out, width * 4, task.pixels * 4};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK;
}

/// Gives `bitmap` the size of the picture and adds a task for each band; false if the bands make no picture.
bool plan(const Image& image, Bitmap& bitmap, std::atomic<bool>& failed, std::vector<Task>& tasks) {
    std::vector<std::pair<int, int>> sizes;
    int height = 0;
    for (const std::string& band : image.bands) {
        const auto size = sizeOf(band, image.opaque);
        if (!size || (!sizes.empty() && size->first != sizes.front().first)) return false;
        sizes.push_back(*size);
        height += size->second;
    }
    if (sizes.empty() || !plausible(sizes.front().first, height)) return false;
    bitmap = Bitmap(sizes.front().first, height, Bitmap::Uncleared{});
    std::size_t first = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto pixels = static_cast<std::size_t>(sizes[i].first) * static_cast<std::size_t>(sizes[i].second);
        tasks.push_back({&image.bands[i], image.opaque, &bitmap, first, pixels, &failed});
        first += pixels;
    }
    return true;
}

/// Side by side, the largest first, so that no thread is left with a big one at the end.
void run(std::vector<Task>& tasks) {
    std::ranges::sort(tasks, std::greater{}, &Task::pixels);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto i = next++; i < tasks.size(); i = next++) {
            if (!decode(tasks[i])) *tasks[i].failed = true;
        }
    };
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostDecoders);
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(tasks.size(), threads)) others.emplace_back(work);
    work();
}

// A module's art is thousands of small blocks among the game's own. Once it is gone, with its pictures, the holes that
// it leaves in the heap would otherwise stay with the process, and vary in size from one visit of a level to the next.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

Bitmap decodeImage(const Image& image) {
    Bitmap bitmap;
    std::atomic<bool> failed = false;
    std::vector<Task> tasks;
    if (!plan(image, bitmap, failed, tasks)) return {};
    run(tasks);
    return failed ? Bitmap() : bitmap;
}

void ImageCache::prepare(const std::vector<std::shared_ptr<const Image>>& images) {
    if (entries_.remove_if([](const Entry& entry) { return entry.image.expired(); }) > 0) giveBackFreedMemory();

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

    std::vector<Task> tasks;
    const auto failed = std::make_unique<std::atomic<bool>[]>(missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (!plan(*missing[i]->address, missing[i]->bitmap, failed[i], tasks)) failed[i] = true;
    }
    run(tasks);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (failed[i]) missing[i]->bitmap = {};
    }

    std::size_t pixels = 0;
    for (const Entry& entry : wanted) pixels += entry.bitmap.pixels.size();
    entries_.remove_if([&](const Entry& entry) { return (pixels += entry.bitmap.pixels.size()) > budgetPixels; });
    entries_.splice(entries_.begin(), wanted);
}

const Bitmap& ImageCache::get(const Image& image) const {
    return std::ranges::find(entries_, &image, &Entry::address)->bitmap;
}

}  // namespace brindlecove
