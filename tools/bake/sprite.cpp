/*
 * Trims a rendered bitmap to its paint and compresses it, as JPEG if it is a nearly opaque
 * backdrop and else as WebP with alpha. Sprite::from finds the boxes of the paint, copies the area
 * into a bitmap of its own, picks the format, prepares the colours and encodes the result band by
 * band. JPEG takes the pixels as they are, multiplied by alpha; WebP first needs unmultiply and
 * then spreadColourIntoClearPixels. encode and decode both run transfer, so the fields are written
 * and read in one order.
 */
#include "tools/bake/sprite.h"

#include <turbojpeg.h>
#include <webp/encode.h>

#include <optional>
#include <span>

#include "platform/art/archive.h"
#include "platform/paint/compositing.h"
#include "tools/bake/canvas.h"
#include "tools/bake/svg.h"

namespace brindlecove::bake {
namespace {

// At two pixels a unit these losses cannot be seen, and they keep a level within 15 MB.
constexpr int quality = 77;
constexpr int alphaQuality = 78;        // 80 levels
constexpr int letterAlphaQuality = 30;  // 8 levels
// A band of a full-screen backdrop is a quarter of it.
constexpr int bandPixels = 1920 * 272;
// Both formats store colour at half resolution and code it in squares of 16 by 16 pixels. A cut
// anywhere else would leave a partly filled row of squares at the end of a band.
constexpr int macroblock = 16;

// Joins the painted stretches of the rows, each from its first to its last pixel of at least
// `leastAlpha`; clear pixels between the two do not matter. `part` must lie within the bitmap, as
// the rows are read without a clamp.
Rect boxOfPaint(const Bitmap& bitmap, const Rect& part, std::uint32_t leastAlpha) {
    Rect box;
    const auto painted = [&](std::uint32_t pixel) { return pixel >> 24 >= leastAlpha; };
    for (auto y = std::lround(part.y); y < std::lround(part.bottom()); ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width;
        auto end = row + std::lround(part.right());
        const auto first = std::find_if(row + std::lround(part.x), end, painted);
        while (end != first && !painted(*(end - 1))) --end;
        box = box | Rect{static_cast<double>(first - row), static_cast<double>(y), static_cast<double>(end - first), 1};
    }
    return box;
}

std::string toJpeg(const Bitmap& bitmap) {
    const Handle<void, tjDestroy> encoder(tjInitCompress());
    unsigned char* file = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(bitmap.pixels.data()),
                                   bitmap.width, 0, bitmap.height, TJPF_BGRA, &file, &size, TJSAMP_420, quality, 0);
    // Takes over the buffer before the check, so that it is freed on failure too.
    const Handle<unsigned char, tjFree> owned(file);
    if (failed) throw BakeError(tjGetErrorStr2(encoder.get()));
    return {file, file + size};
}

/// Gives each clear pixel the colour of the nearest paint in its row, or of the row above. Clear pixels show nothing,
/// but as black they would cost the colour planes an edge around every shape and darken its rim.
void spreadColourIntoClearPixels(Bitmap& bitmap) {
    const auto clear = [](std::uint32_t pixel) { return pixel >> 24 == 0; };
    const auto width = static_cast<std::size_t>(bitmap.width);
    const auto rowAt = [&](std::size_t row) { return std::span(bitmap.pixels.data() + row * width, width); };
    const auto paintColours = [](std::span<const std::uint32_t> from, std::span<std::uint32_t> to) {
        // Drops the alpha, so that a filled row stays clear.
        std::ranges::transform(from, to.begin(), [](std::uint32_t pixel) { return pixel & 0xFFFFFF; });
    };
    std::optional<std::size_t> filledRow;
    // Blank rows above the first paint have nothing to copy yet and wait here. If no row has
    // paint, the bitmap stays as it is.
    std::vector<std::size_t> blankRows;
    for (std::size_t row = 0; row < static_cast<std::size_t>(bitmap.height); ++row) {
        const auto pixels = rowAt(row);
        const auto first = std::ranges::find_if_not(pixels, clear);
        if (first == pixels.end()) {
            if (filledRow) paintColours(rowAt(*filledRow), pixels);
            if (!filledRow) blankRows.push_back(row);
            continue;
        }
        // Pixels left of the first paint take its colour; after that a clear pixel takes the
        // colour last passed. Clear, red, clear, blue becomes red, red, red, blue, and each pixel
        // keeps its alpha.
        std::uint32_t colour = *first & 0xFFFFFF;
        for (std::uint32_t& pixel : pixels) {
            if (clear(pixel)) {
                pixel = colour;
            } else {
                colour = pixel & 0xFFFFFF;
            }
        }
        for (const std::size_t blank : blankRows) paintColours(pixels, rowAt(blank));
        blankRows.clear();
        filledRow = row;
    }
}

// Turns colours that are multiplied by alpha into the straight ones that WebP expects. A channel
// of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
void unmultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // The limit keeps a channel that exceeds its alpha from spilling into its neighbour. The
        // division runs only where the next line calls it, after alpha is known not to be 0.
        const auto straight = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255U) << shift; };
        if (alpha > 0 && alpha < 255) pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
    }
}

/// `bitmap` has straight colours.
std::string toWebp(const Bitmap& bitmap, Sprite::Kind kind) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter file;
    WebPMemoryWriterInit(&file);
    const Handle<WebPMemoryWriter, WebPMemoryWriterClear> ownedFile(&file);
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw BakeError("libwebp has another version");
    // Only an initialised picture may be freed, so this handle has to come after the check.
    const Handle<WebPPicture, WebPPictureFree> ownedPicture(&picture);
    config.quality = quality;
    config.alpha_quality = kind == Sprite::Kind::Lettering ? letterAlphaQuality : alphaQuality;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &file;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    if (!WebPPictureImportBGRA(&picture, pixels, bitmap.width * 4) || !WebPEncode(&config, &picture)) {
        throw BakeError("the picture cannot be compressed");
    }
    return {file.mem, file.mem + file.size};
}

/// Cuts a picture into bands of whole macroblocks, each small enough to be decoded in a few milliseconds.
std::vector<Bitmap> bandsOf(const Bitmap& bitmap) {
    const auto pixels = static_cast<int>(bitmap.pixels.size());
    const int count = std::max((pixels + bandPixels - 1) / bandPixels, 1);
    // A picture of 1920 by 1080 gets a count of 4, and its 270 rows round up to 272: three bands
    // of 272 rows and a last one of 264. The rounding can lift a band somewhat above bandPixels.
    const int rows = ((bitmap.height + count - 1) / count + macroblock - 1) / macroblock * macroblock;
    std::vector<Bitmap> bands;
    for (int top = 0; top < bitmap.height; top += rows) {
        Bitmap& band = bands.emplace_back(bitmap.width, std::min(rows, bitmap.height - top));
        const auto from = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(top) * bitmap.width;
        std::copy(from, from + static_cast<std::ptrdiff_t>(band.pixels.size()), band.pixels.begin());
    }
    return bands;
}

// `io` is either the writer or the reader, so a change to the fields or their order here changes
// the stored format for both.
void transfer(auto& io, auto& sprite) {
    io(sprite.image.opaque, sprite.image.bands);
    for (auto* box : {&sprite.area, &sprite.solid}) io(box->x, box->y, box->width, box->height);
}

}  // namespace

Sprite Sprite::from(const Bitmap& bitmap, const Rect& part, Kind kind) {
    // An alpha of 1 does not count as paint. `solid` bounds only the pixels with an alpha of 160
    // or more out of 255.
    Sprite sprite{.area = boxOfPaint(bitmap, part, 2), .solid = boxOfPaint(bitmap, part, 160)};
    if (sprite.area.empty()) return sprite;

    Bitmap trimmed(static_cast<int>(sprite.area.width), static_cast<int>(sprite.area.height));
    composite(trimmed, trimmed.area(), bitmap, Matrix::translation({-sprite.area.x, -sprite.area.y}), Blend::Over);
    const auto seeThrough = static_cast<std::size_t>(
        std::ranges::count_if(trimmed.pixels, [](std::uint32_t pixel) { return pixel >> 24 < 250; }));
    // At 1920 by 1080 fewer than 41472 pixels, a fiftieth, may have an alpha below 250. JPEG drops
    // the alpha, so those few come out as they would look over black. Below 50 pixels the limit is
    // 0 and the picture always keeps its alpha.
    sprite.image.opaque =
        kind == Kind::Backdrop && sprite.area.grown(3).covers(part) && seeThrough < trimmed.pixels.size() / 50;
    if (!sprite.image.opaque) {
        // This has to come first, since the spread copies colours that must already be straight.
        unmultiply(trimmed);
        spreadColourIntoClearPixels(trimmed);
    }
    for (const Bitmap& band : bandsOf(trimmed)) {
        sprite.image.bands.push_back(sprite.image.opaque ? toJpeg(band) : toWebp(band, kind));
    }
    return sprite;
}

std::string Sprite::encode() const {
    ArchiveWriter writer;
    transfer(writer, *this);
    return writer.take();
}

Sprite Sprite::decode(std::string_view bytes) {
    Sprite sprite;
    ArchiveReader<ArtError> reader(bytes);
    transfer(reader, sprite);
    return sprite;
}

}  // namespace brindlecove::bake
