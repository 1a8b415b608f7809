// Sets the short lines that are written at run time: counters, the score and tooltips.
#pragma once

#include <filesystem>
#include <string>

#include "platform/art/art.h"
#include "platform/paint/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's name

namespace brindlecove {

class Typesetter {
public:
    /// Throws std::runtime_error if the font cannot be read.
    explicit Typesetter(const std::filesystem::path& font);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    struct Line {
        Bitmap bitmap;
        Rect area;  ///< aligned in the field's box, and shrunk to it if too long
    };
    Line set(const std::string& text, const Field& field);

private:
    _TTF_Font* font_ = nullptr;
};

}  // namespace brindlecove
