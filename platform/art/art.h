// Baked art as a module carries it: pictures, sounds, and the trees of nodes that clips are made from.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/motion.h"
#include "platform/geometry.h"

namespace brindlecove {

/// The art is damaged, or lacks something that code asked for.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr double pixelsPerUnit = 2;

struct Image {
    bool opaque = false;
    /// Bands of whole rows from the top, so that a large picture can be decoded side by side. Each is a JPEG if
    /// the picture is opaque, else a WebP.
    std::vector<std::string> bands;
};

/// An image in its place. Boxes are in the coordinates of the node that shows it.
struct Picture {
    int image = 0;
    Rect area;
    Rect solid;  ///< the paint without its shadows and glows
};

enum class Align : std::uint8_t { Start, Middle, End };

/// One line of text that is written at run time. Colours are 0xRRGGBB.
struct Field {
    Rect box;
    double size = 0;
    Align align = Align::Middle;
    std::uint32_t fill = 0;
    std::optional<std::uint32_t> outline;

    friend bool operator==(const Field&, const Field&) = default;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

enum class Look : std::uint8_t { Up, Over, Down };
enum class Playing : std::uint8_t { No, Once, Loop };

struct Node {
    std::string name;    ///< empty for mere scenery
    std::string object;  ///< which of a level's rules apply

    // How it lives on the nearest timeline above it.
    std::vector<FrameRange> on;  ///< empty: on every frame
    std::vector<Look> looks;     ///< empty: in every look of the button around it
    Motion motion;

    // Its own timeline, if `frameCount` is not 0.
    int frameCount = 0;
    std::map<std::string, int, std::less<>> labels;
    Playing playing = Playing::No;
    bool languageKeyed = false;  ///< one frame for each language

    Point origin;
    double alpha = 1;
    bool hidden = false;
    bool button = false;
    bool takesInput = true;
    std::optional<Rect> hit;
    std::optional<Picture> mask;

    std::optional<Picture> picture;
    std::optional<Field> field;
    std::string text;  ///< what the picture says, or what the field starts with
    std::vector<Node> children;

    bool isOn(int frame) const;
};

struct Art {
    std::vector<Image> images;
    std::map<std::string, Node, std::less<>> classes;
    std::map<std::string, std::string, std::less<>> sounds;

    std::string encode() const;
    /// Throws ArtError for anything that `encode` cannot have written.
    static Art decode(std::string_view bytes);
};

}  // namespace brindlecove
