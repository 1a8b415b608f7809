/*
 * Fits a text into a box and paints it with Pango and Cairo. The look is read from an element; the
 * lettering is then described for a recipe or rendered, and both use the same Korean word joining
 * so that they agree. Rendering shrinks the text step by step until its lines fit, then draws the
 * glyphs as paths. It holds the font lock throughout, even when jobs run side by side.
 */
#include "tools/bake/lettering.h"

#include <pango/pangocairo.h>

#include <map>
#include <sstream>

#include "tools/bake/canvas.h"

namespace brindlecove::bake {
namespace {

std::uint32_t colourOf(Element element, const char* attribute) {
    PangoColor colour;
    if (!pango_color_parse(&colour, element.attribute(attribute).as_string("black"))) {
        fail(element, std::string(attribute) + " is no plain colour");
    }
    // Pango gives 16 bits a channel and the upper 8 are kept: #ff8000 parses to FFFF, 8080 and
    // 0000, and packs as FF8000.
    return (colour.red / 0x100U) << 16 | (colour.green / 0x100U) << 8 | colour.blue / 0x100U;
}

void setColour(cairo_t* canvas, std::uint32_t rgb) {
    cairo_set_source_rgb(canvas, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

std::string familiesFor(const Lettering& lettering) {
    static const std::map<std::string, std::string> variants{
        {"ja", " CJK JP"}, {"ko", " CJK KR"}, {"zh-CN", " CJK SC"}, {"zh-TW", " CJK TC"}};
    const std::string family = lettering.serif ? "Noto Serif" : "Noto Sans";
    const auto variant = variants.find(lettering.languageTag);
    // Pango tries the families in order, so the plain one covers what the first lacks: serif zh-TW
    // gives Noto Serif CJK TC, then Noto Serif.
    if (variant != variants.end()) return family + variant->second + ',' + family;
    return lettering.languageTag == "ar" ? (lettering.serif ? "Noto Naskh Arabic," : "Noto Sans Arabic,") + family
                                         : family;
}

bool isHangul(gunichar c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

/// Korean lines break between words, where Pango would break between any two syllables: a word joiner holds the
/// letters of each word together.
std::string wordsKeptWhole(const Lettering& lettering) {
    if (lettering.languageTag != "ko") return lettering.text;
    std::string kept;
    gunichar last = 0;
    for (const char* at = lettering.text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        // A joiner goes in where neither neighbour is a space and at least one is Hangul. Two
        // Latin letters get none, but a Latin letter is held to the Korean one after it.
        if (last != 0 && !g_unichar_isspace(last) && !g_unichar_isspace(letter) && (isHangul(last) || isHangul(letter)))
            kept += "\u2060";
        kept.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        last = letter;
    }
    return kept;
}

Handle<PangoLayout, g_object_unref> layOut(const Lettering& lettering) {
    const bool rightToLeft = lettering.languageTag == "ar";
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Unhinted, so that lines break the same way at any scale.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(lettering.languageTag.c_str()));
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    Handle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    const Align align = lettering.look.align;
    // The direction follows the language alone, so an Arabic text that opens with a Latin name
    // still runs from the right.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    // Left and right are sides of the box, while start and end follow the script: start is left in
    // English and right in Arabic, and end the reverse.
    pango_layout_set_alignment(layout.get(), align == Align::Middle                   ? PANGO_ALIGN_CENTER
                                             : (align == Align::Start) != rightToLeft ? PANGO_ALIGN_LEFT
                                                                                      : PANGO_ALIGN_RIGHT);
    pango_layout_set_width(layout.get(), pango_units_from_double(lettering.look.box.width));
    pango_layout_set_text(layout.get(), wordsKeptWhole(lettering).c_str(), -1);
    return layout;
}

/// Sets the size, and returns the height of the lines if they fit the box.
std::optional<double> trySize(PangoLayout* layout, const Lettering& lettering, double size) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(lettering).c_str());
    pango_font_description_set_weight(font.get(), lettering.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    // The fonts' own line heights differ too much for one box to suit all scripts.
    const double lineHeight = size * (lettering.languageTag == "ar" ? 1.45 : 1.22);
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(pango_units_from_double(lineHeight)));
    pango_layout_set_attributes(layout, attributes.get());

    PangoRectangle lines;
    pango_layout_get_extents(layout, nullptr, &lines);
    const Rect& box = lettering.look.box;
    // The last line counts for less than a full line height: at size 20, three lines need 2 × 24.4
    // + 23 = 71.8, not 73.2, so a box 72 high takes them.
    const double inkHeight = (pango_layout_get_line_count(layout) - 1) * lineHeight + size * 1.15;
    // Pango wraps between words here, so a single long word can be wider than the box, and only a
    // smaller size helps.
    if (pango_units_to_double(lines.width) > box.width + 0.5 || inkHeight > box.height) return std::nullopt;
    return pango_units_to_double(lines.height);
}

}  // namespace

Field fieldOf(Element element) {
    static const std::map<std::string, Align> aligns{
        {"start", Align::Start}, {"middle", Align::Middle}, {"", Align::Middle}, {"end", Align::End}};
    if (!aligns.contains(text(element, "align"))) fail(element, "align is start, middle or end");
    for (const char* needed : {"width", "height", "size"}) {
        if (!has(element, needed)) fail(element, std::string("it has no ") + needed);
    }
    // A missing fill becomes black, but a missing outline must mean none, so its presence is
    // tested before its colour is read.
    return {.box = box(element),
            .size = number(element, "size"),
            .align = aligns.at(text(element, "align")),
            .fill = colourOf(element, "fill"),
            .outline = has(element, "outline") ? std::optional(colourOf(element, "outline")) : std::nullopt};
}

std::string describe(const Lettering& lettering, const Matrix& toPixels) {
    const Field& look = lettering.look;
    std::ostringstream all;
    // The box's position is folded into the matrix, so a box at x 10 shifted by -10 gives the same
    // text as one at 30 shifted by -30. The flag before the outline tells a black one, 1 and 0,
    // from none, 0 and 0.
    all << markupOf(toPixels * Matrix::translation({look.box.x, look.box.y})) << look.box.width << ' '
        << look.box.height << ' ' << look.size << ' ' << static_cast<int>(look.align) << ' ' << look.fill << ' '
        << look.outline.has_value() << look.outline.value_or(0) << ' ' << lettering.serif << lettering.bold
        << lettering.languageTag << ' ' << wordsKeptWhole(lettering);
    return all.str();
}

Bitmap renderLettering(const Lettering& lettering, const Matrix& toPixels, int width, int height) {
    const Field& look = lettering.look;
    const std::lock_guard text(fontsInUse());
    const auto layout = layOut(lettering);
    double size = look.size;
    std::optional<double> linesHeight;
    // Each try is 4 per cent smaller, and the last is exactly the smallest size: from 10 with a
    // smallest of 9.5 it tries 10, 9.6 and 9.5, then gives up.
    while (!(linesHeight = trySize(layout.get(), lettering, size))) {
        if (size <= lettering.smallestSize) throw BakeError("'" + lettering.text + "' does not fit its box");
        size = std::max(size * 0.96, lettering.smallestSize);
    }
    // Glyphs can be checked only after trySize has set the font.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw BakeError("the fonts lack a glyph of '" + lettering.text + "'");
    }

    Bitmap bitmap(width, height);
    const auto canvas = canvasOn(bitmap);
    const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.e, toPixels.f};
    cairo_set_matrix(canvas.get(), &matrix);
    cairo_move_to(canvas.get(), look.box.x, look.box.centre().y - *linesHeight / 2);
    pango_cairo_layout_path(canvas.get(), layout.get());
    if (look.outline) {
        setColour(canvas.get(), *look.outline);
        // The stroke straddles the glyph's edge and the fill then covers its inner half, so a
        // twelfth of the size shows outside. It uses the shrunk size, to stay in proportion.
        cairo_set_line_width(canvas.get(), size / 6);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas.get());
    }
    setColour(canvas.get(), look.fill);
    cairo_fill(canvas.get());
    return bitmap;
}

}  // namespace brindlecove::bake
