/*
 * Draws one bitmap onto another through pixman, and builds glows from a blurred alpha channel.
 * composite works out which target pixels the mapped source can reach, then hands pixman the
 * inverse map, since pixman looks up a source point for each target pixel. addGlow blurs the
 * picture's alpha, colours the result and uses composite to join picture and light.
 */
#include "platform/paint/compositing.h"

#include <pixman.h>

#include <memory>

namespace brindlecove {
namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// Borrows the pixels without copying them, so the bitmap must outlive the image. The const_cast
// lets sources and targets share this function; pixman writes to the target alone.
PixmanImage wrap(const Bitmap& bitmap, pixman_format_code_t format) {
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
    return {pixman_image_create_bits(format, bitmap.width, bitmap.height, pixels, bitmap.width * 4),
            pixman_image_unref};
}

PixmanImage uniformAlpha(double alpha) {
    const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(std::clamp(alpha, 0.0, 1.0) * 0xFFFF)};
    return {alpha < 1 ? pixman_image_create_solid_fill(&colour) : nullptr, pixman_image_unref};
}

pixman_op_t operatorFor(Blend blend) {
    if (blend == Blend::Mask) return PIXMAN_OP_IN_REVERSE;
    return blend == Blend::Atop ? PIXMAN_OP_ATOP : PIXMAN_OP_OVER;
}

/// A box blur of `count` values that lie `stride` apart, with nothing beyond their ends.
void blurLine(float* values, std::ptrdiff_t count, std::ptrdiff_t stride, std::ptrdiff_t radius) {
    std::vector<float> sums(static_cast<std::size_t>(count) + 1);
    float* sum = sums.data();
    for (std::ptrdiff_t i = 0; i < count; ++i) sum[i + 1] = sum[i] + values[i * stride];
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // sum[k] is the total of the first k values, so the cost does not grow with the radius,
        // and values can be overwritten in place. For 0 0 1 0 0 and radius 1, i = 1 takes sum[3] -
        // sum[0] = 1 and becomes 1/3.
        const float inReach = sum[std::min(i + radius + 1, count)] - sum[std::max<std::ptrdiff_t>(i - radius, 0)];
        values[i * stride] = inReach / static_cast<float>(2 * radius + 1);
    }
}

std::vector<float> blurredAlpha(const Bitmap& bitmap, Point blur) {
    std::vector<float> alpha(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, alpha.begin(),
                           [](auto pixel) { return static_cast<float>(pixel >> 24) / 255; });
    const std::ptrdiff_t width = bitmap.width;
    const std::ptrdiff_t height = bitmap.height;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::ptrdiff_t y = 0; y < height; ++y)
            blurLine(alpha.data() + y * width, width, 1, std::lround(blur.x / 2));
        for (std::ptrdiff_t x = 0; x < width; ++x) blurLine(alpha.data() + x, height, width, std::lround(blur.y / 2));
    }
    return alpha;
}

}  // namespace

void composite(Bitmap& target, const Rect& within, const Bitmap& source, const Matrix& matrix, Blend blend,
               double alpha) {
    // An upright opaque picture repeats its edge and stops at whole pixels, so that nothing shows through its rim.
    const bool sharpEdged = blend == Blend::Replace && matrix.b == 0 && matrix.c == 0;
    // A mask has to clear what lies outside its source, so it reaches all of within. Other blends
    // take a pixel more for the filtered rim, while a sharp edge goes to the nearest pixel: 0.3 to
    // 10.3 shrinks to 0.8 to 9.8, then rounds out to 0 to 10.
    const Rect reach = blend == Blend::Mask ? within : matrix(source.area()).grown(sharpEdged ? -0.5 : 1).rounded();
    const Rect part = reach & within & target.area();
    const auto back = matrix.inverse();
    if (part.empty() || !back || source.pixels.empty()) return;

    // Pixman counts from the corner of the part, so that corner is added before mapping back to
    // the source.
    const Matrix m = *back * Matrix::translation({part.x, part.y});
    const pixman_f_transform_t exact{{{m.a, m.c, m.e}, {m.b, m.d, m.f}, {0, 0, 1}}};
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return;

    const PixmanImage from = wrap(source, sharpEdged ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8);
    pixman_image_set_transform(from.get(), &transform);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    if (sharpEdged || blend == Blend::Atop) pixman_image_set_repeat(from.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(operatorFor(blend), from.get(), uniformAlpha(alpha).get(),
                             wrap(target, PIXMAN_a8r8g8b8).get(), 0, 0, 0, 0, static_cast<int>(part.x),
                             static_cast<int>(part.y), static_cast<int>(part.width), static_cast<int>(part.height));
}

void addGlow(Bitmap& bitmap, const Glow& glow, double scale) {
    const std::vector<float> spread = blurredAlpha(bitmap, glow.blur * scale);
    Bitmap light(bitmap.width, bitmap.height);
    for (std::size_t i = 0; i < spread.size(); ++i) {
        const double near = glow.inner ? 1 - spread[i] : spread[i];
        const double alpha = std::clamp(near * glow.strength, 0.0, 1.0) * glow.opacity;
        for (const int shift : {0, 8, 16, 24}) {
            const std::uint32_t channel = ((glow.colour | 0xFF000000) >> shift) & 0xFF;
            // Multiplied by alpha, as the bitmap's format needs: colour 0xFF8000 at alpha 0.5
            // gives 0x7F7F4000.
            light.pixels[i] |= static_cast<std::uint32_t>(channel * alpha) << shift;
        }
    }
    if (glow.inner) {
        // Atop keeps the picture's own alpha, so the light stays inside its shape.
        composite(bitmap, bitmap.area(), light, {}, Blend::Atop);
    } else {
        // The picture goes over its light, so the result gathers in light and is then moved back.
        composite(light, light.area(), bitmap, {}, Blend::Over);
        bitmap = std::move(light);
    }
}

}  // namespace brindlecove
