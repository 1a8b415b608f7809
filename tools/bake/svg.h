// Reading the attributes of an SVG element, with errors that say where it stands.
#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace brindlecove::bake {

using Element = pugi::xml_node;

struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "file:line: <name>", from the note that the library leaves on every element.
std::string placeOf(Element element);
[[noreturn]] void fail(Element element, const std::string& fault);

inline bool is(Element element, std::string_view name) {
    return element.name() == name;
}
inline bool has(Element element, const char* attribute) {
    return !element.attribute(attribute).empty();
}
inline std::string text(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

std::vector<std::string> split(std::string_view list, std::string_view separators = " \t\r\n,");
std::optional<double> toNumber(std::string_view word);

double number(Element element, const char* attribute, double fallback = 0);
/// "x y"; 0 0 if the attribute is missing.
Point point(Element element, const char* attribute);
/// "x y width height".
Rect rect(Element element, const char* attribute);
/// From the attributes x, y, width and height.
Rect box(Element element);
/// From the element's own coordinates to its parent's, with a `<use>`'s x and y and an `<svg>`'s view box.
Matrix transformOf(Element element);

/// The element and all in it as plain SVG.
std::string markupOf(Element element);
/// Its attributes that the things in it inherit, ready to stand in a start tag.
std::string inheritedAttributes(Element element);
std::string markupOf(const Matrix& matrix);

}  // namespace brindlecove::bake
