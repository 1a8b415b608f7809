/*
 * Wraps cairo and librsvg so that SVG fragments can be drawn into a bitmap or measured. A fragment
 * is put inside a root element of the wanted size and parsed, and errors from the C library are
 * turned into exceptions.
 */
#include "tools/bake/canvas.h"

#include <librsvg/rsvg.h>

#include "tools/bake/svg.h"

namespace brindlecove::bake {
namespace {

// Takes ownership of the error and frees it even while throwing; null means success.
void check(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    if (error) throw BakeError(error->message);
}

Handle<RsvgHandle, g_object_unref> parse(const std::string& body, int width, int height) {
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans" width=")" +
                                 std::to_string(width) + R"(" height=")" + std::to_string(height) + "\">" + body +
                                 "</svg>";
    GError* error = nullptr;
    Handle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    check(error);
    return handle;
}

}  // namespace

// The surface draws straight into the bitmap's pixels, so the bitmap must outlive the context and
// keep its storage. The context holds its own reference to the surface, which lets the handle here
// go.
Handle<cairo_t, cairo_destroy> canvasOn(Bitmap& bitmap) {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    return Handle<cairo_t, cairo_destroy>(cairo_create(surface.get()));
}

std::mutex& fontsInUse() {
    static std::mutex fonts;
    return fonts;
}

Bitmap renderSvg(const std::string& body, int width, int height) {
    Bitmap bitmap(width, height);
    std::unique_lock<std::mutex> text;
    // Fragments without text draw in parallel. The lock lasts until the return, and the mutex is
    // not recursive, so a caller that already holds it must not render text here.
    if (body.find("<text") != std::string::npos) text = std::unique_lock(fontsInUse());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(body, width, height).get(), canvasOn(bitmap).get(), &viewport, &error);
    check(error);
    return bitmap;
}

Rect measureSvg(const std::string& body) {
    // The same size as the root in the call below, so that lengths come back unscaled.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Without the id the answer would include the root's own box.
    rsvg_handle_get_geometry_for_layer(parse("<g id=\"all\">" + body + "</g>", 1, 1).get(), "#all", &viewport, &ink,
                                       nullptr, &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace brindlecove::bake
