/*
 * Renders a line of text with SDL_ttf, puts an outline behind it if asked, and works out where the
 * bitmap belongs in the field's box. One font is opened for the object's lifetime and given a new
 * size and outline for each line, so calls to `set` must not overlap.
 */
#include "platform/paint/typesetter.h"

#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace brindlecove {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface render(TTF_Font* font, const std::string& text, std::uint32_t colour, int outline) {
    TTF_SetFontOutline(font, outline);
    // Reads red, green and blue from the low 24 bits: 0xFF8000 gives 255, 128, 0. Higher bits are
    // ignored.
    const SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                        SDL_ALPHA_OPAQUE};
    return {TTF_RenderUTF8_Blended(font, text.c_str(), ink), SDL_FreeSurface};
}

}  // namespace

Typesetter::Typesetter(const std::filesystem::path& font) {
    if (TTF_Init() == 0) font_ = TTF_OpenFont(font.c_str(), 16);
    if (!font_) throw std::runtime_error("cannot read the font " + font.string() + ": " + TTF_GetError());
}

Typesetter::~Typesetter() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

Typesetter::Line Typesetter::set(const std::string& text, const Field& field) {
    const int pixelSize = static_cast<int>(std::clamp(field.size * pixelsPerUnit, 1.0, 400.0));
    TTF_SetFontSize(font_, pixelSize);
    Surface surface = render(font_, text, field.fill, 0);
    if (surface && field.outline) {
        // Text of 48 pixels gets an outline of 4; at 10 pixels the division gives 0, so the
        // minimum of 1 applies.
        const int width = std::max(pixelSize / 12, 1);
        Surface outlined = render(font_, text, *field.outline, width);
        // The outlined text is larger by `width` on each side, so the fill is shifted by that much
        // to sit in the middle. It goes on top, covering the inner part of the outline.
        SDL_Rect inside{width, width, 0, 0};
        SDL_BlitSurface(surface.get(), nullptr, outlined.get(), &inside);
        surface = std::move(outlined);
    }
    if (!surface) return {};

    Line line{.bitmap = Bitmap(surface->w, surface->h)};
    // The surface's rows may be padded, hence `pitch`; the bitmap's rows follow one another
    // directly.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, line.bitmap.pixels.data(), surface->w * 4);
    // At 2 pixels per unit, a surface 300 wide would take 150 units; in a box of 100 the scale
    // falls from 1/2 to 1/3. The height shrinks along with it.
    const double scale = std::min(1 / pixelsPerUnit, field.box.width / surface->w);
    const Point size{surface->w * scale, surface->h * scale};
    // The share of the spare width that goes to the left: a line of 60 in a box of 100 starts at
    // 0, 20 or 40.
    const double share = field.align == Align::Start ? 0 : field.align == Align::End ? 1 : 0.5;
    line.area = {field.box.x + (field.box.width - size.x) * share, field.box.centre().y - size.y / 2, size.x, size.y};
    return line;
}

}  // namespace brindlecove
