/*
 * Opens an SDL window and carries the painter's canvas to its screen surface. The constructor
 * brings up video first, since the window, the cursor and the icon build on it. After that each
 * show paints, settles which box has to be sent, converts that box to the surface's pixel format
 * and pushes it to the screen. Failing to start video, open the window or get its surface throws
 * with SDL's own error text; a missing icon does not.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/paint/painter.h"

namespace brindlecove {
namespace {

constexpr int firstWidth = 1280;
constexpr int firstHeight = 720;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Most hints come before SDL_InitSubSystem, which picks the driver by them; the framebuffer hint
// comes after, since it depends on the driver picked.
void startVideo() {
    // Left to itself, SDL would fall back on a display that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Brindlecove");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");  // a drag ends at the window's edge
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
    std::atexit(SDL_Quit);

    // X11 takes pixels from shared memory. Going through OpenGL costs a hundred megabytes where there is no GPU.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void copyPixels(const Bitmap& canvas, const SDL_Rect& part, SDL_Surface& screen) {
    // Rows lie canvas.width pixels apart here but screen.pitch bytes apart in the surface, which
    // may pad its rows, so the two offsets are worked out differently.
    const std::uint32_t* from = canvas.pixels.data() + part.y * canvas.width + part.x;
    auto* to = static_cast<std::byte*>(screen.pixels) + part.y * screen.pitch + part.x * screen.format->BytesPerPixel;
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_XRGB8888, from, canvas.width * int{sizeof *from},
                      screen.format->format, to, screen.pitch);
}

}  // namespace

Window::Window(const std::filesystem::path& icon)
    : window_(nullptr, SDL_DestroyWindow), handCursor_(nullptr, SDL_FreeCursor) {
    startVideo();
    window_.reset(SDL_CreateWindow("Brindlecove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstWidth,
                                   firstHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), firstWidth / 4, firstHeight / 4);
    SDL_StopTextInput();
    handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    if (const Held<SDL_Surface> picture{IMG_Load(icon.c_str()), SDL_FreeSurface}) {
        SDL_SetWindowIcon(window_.get(), picture.get());
    }
}

bool Window::show(Painter& painter, const Clip& root) {
    // Fetched anew each time, because SDL drops the old surface when the window is resized.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) fail("cannot draw in the window");

    Rect damage = painter.paint(root, screen->w, screen->h);
    // Painting has already happened, so the canvas is current even when all of it is sent. The
    // exchange clears the flag for the next call.
    if (std::exchange(invalid_, false)) damage = painter.canvas().area();
    if (damage.empty()) return false;

    const SDL_Rect part{static_cast<int>(damage.x), static_cast<int>(damage.y), static_cast<int>(damage.width),
                        static_cast<int>(damage.height)};
    copyPixels(painter.canvas(), part, *screen);
    SDL_UpdateWindowSurfaceRects(window_.get(), &part, 1);
    return true;
}

void Window::setHand(bool hand) {
    if (std::exchange(hand_, hand) != hand) SDL_SetCursor(hand ? handCursor_.get() : SDL_GetDefaultCursor());
}

Point Window::toDesign(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // The half aims at the pixel's centre: in a window 1280 wide, x = 639 gives 639.5 * 960 / 1280
    // = 479.625. Each axis has its own scale.
    return {(x + 0.5) * designArea.width / width, (y + 0.5) * designArea.height / height};
}

bool Window::focused() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

}  // namespace brindlecove
