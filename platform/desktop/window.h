// The game's window: shows painted pixels, and maps its own coordinates to design units.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/geometry.h"

struct SDL_Cursor;
struct SDL_Window;

namespace brindlecove {

class Clip;
class Painter;

class Window {
public:
    /// Throws std::runtime_error when there is no display.
    explicit Window(const std::filesystem::path& icon);

    /// Paints and shows whatever has changed, and says whether anything had.
    bool show(Painter& painter, const Clip& root);
    /// The screen has lost what was shown: the next `show` puts all of it back.
    void invalidate() { invalid_ = true; }
    void setHand(bool hand);

    Point toDesign(int x, int y) const;
    bool focused() const;

private:
    template <class T>
    using Held = std::unique_ptr<T, void (*)(T*)>;

    Held<SDL_Window> window_;
    Held<SDL_Cursor> handCursor_;
    bool hand_ = false;
    bool invalid_ = true;
};

}  // namespace brindlecove
