/*
 * Turns the attributes of SVG elements into numbers, boxes and matrices, and writes elements back
 * out as markup. split cuts a list into words, numbersIn reads the words, and number, point and
 * rect insist on the right count; box and transformOf build on these. A malformed value in an
 * attribute ends in fail, which throws a BakeError with the place of the element.
 */
#include "tools/bake/svg.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <set>

namespace brindlecove::bake {
namespace {

std::vector<double> numbersIn(Element element, std::string_view list) {
    std::vector<double> numbers;
    for (const std::string& word : split(list)) {
        // As in path data, a sign or a second point starts the next number.
        for (const char* at = word.data(); at != word.data() + word.size();) {
            // Each pass uses up at least one character or fails, so the loop ends. "10-5.5.5"
            // gives 10, -5.5 and 0.5.
            const auto [next, error] = std::from_chars(at, word.data() + word.size(), numbers.emplace_back());
            if (error != std::errc{}) fail(element, "'" + word + "' is no number");
            at = next;
        }
    }
    return numbers;
}

// A missing attribute reads as an empty list and fails the count, which makes it an error for
// rect. number and point ask `has` first, so for them only an attribute that is present can fail.
std::vector<double> numbers(Element element, const char* attribute, std::size_t count) {
    auto found = numbersIn(element, element.attribute(attribute).value());
    if (found.size() != count) fail(element, std::string(attribute) + " takes " + std::to_string(count) + " number(s)");
    return found;
}

Matrix transformStep(Element element, const std::string& name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::translation({v[0], count == 2 ? v[1] : 0});
    // With a single number, front and back are the same, so it scales both ways.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v.front(), v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) return Matrix::rotation(v[0]).about({v[1], v[2]});
    if (name == "skewX" && count == 1) return Matrix::skewing(v[0], 0);
    if (name == "skewY" && count == 1) return Matrix::skewing(0, v[0]);
    fail(element, "malformed transform " + name);
}

Matrix cameraTransform(Element camera) {
    const Rect port = box(camera);
    if (!has(camera, "viewBox")) return Matrix::translation({port.x, port.y});
    const Rect seen = rect(camera, "viewBox");
    const Matrix zoom = Matrix::scaling(port.width / seen.width, port.height / seen.height);
    // Written as a negation so that a NaN, which sizes of 0 can lead to, fails as well.
    if (!(std::abs(zoom.a / zoom.d - 1) < 0.02)) fail(camera, "the viewBox has other proportions than the camera");
    // Read from the right: the corner of the viewBox moves to 0 0, the zoom follows, and the
    // result moves to the corner of the camera.
    return Matrix::translation({port.x, port.y}) * zoom * Matrix::translation({-seen.x, -seen.y});
}

std::string escaped(std::string_view raw) {
    std::string safe;
    for (const char c : raw) safe += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return safe;
}

std::string markupOf(pugi::xml_attribute attribute) {
    const std::string name = attribute.name();
    // Attributes with the prefix b: are notes for the bake and no SVG, so they vanish from all
    // markup.
    return name.starts_with("b:") ? "" : ' ' + name + "=\"" + escaped(attribute.value()) + '"';
}

}  // namespace

std::string placeOf(Element element) {
    return text(element, "b:at") + ": <" + element.name() + ">";
}

void fail(Element element, const std::string& fault) {
    throw BakeError(placeOf(element) + ": " + fault);
}

std::vector<std::string> split(std::string_view list, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = list.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = list.find_first_of(separators, start);
        // Runs of separators count as one, so no word is empty. After the last word `end` is npos:
        // substr takes the rest, and the next search finds nothing and ends the loop.
        words.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The number must use up the whole word: "12" passes, "12px" does not.
    return error == std::errc{} && end == word.end() ? std::optional(value) : std::nullopt;
}

double number(Element element, const char* attribute, double fallback) {
    return has(element, attribute) ? numbers(element, attribute, 1)[0] : fallback;
}

Point point(Element element, const char* attribute) {
    if (!has(element, attribute)) return {};
    const auto v = numbers(element, attribute, 2);
    return {v[0], v[1]};
}

Rect rect(Element element, const char* attribute) {
    const auto v = numbers(element, attribute, 4);
    return {v[0], v[1], v[2], v[3]};
}

Rect box(Element element) {
    return {number(element, "x"), number(element, "y"), number(element, "width", designArea.width),
            number(element, "height", designArea.height)};
}

Matrix transformOf(Element element) {
    Matrix matrix;
    // "translate(10 20) scale(2)" falls into "translate(10 20" and " scale(2". A blank rest after
    // the last bracket is skipped below.
    for (const std::string& step : split(text(element, "transform"), ")")) {
        const auto open = step.find('(');
        const auto name = split(step.substr(0, open));
        if (name.empty() && open == std::string::npos) continue;
        if (name.size() != 1 || open == std::string::npos) fail(element, "malformed transform");
        // Each step is multiplied on the right, so the last one in the list is the first to act on
        // the element's coordinates.
        matrix = matrix * transformStep(element, name[0], numbersIn(element, step.substr(open + 1)));
    }
    if (is(element, "use")) return matrix * Matrix::translation({number(element, "x"), number(element, "y")});
    return is(element, "svg") ? matrix * cameraTransform(element) : matrix;
}

std::string markupOf(Element element) {
    if (element.type() != pugi::node_element) return escaped(element.value());
    std::string markup = std::string("<") + element.name();
    for (const auto attribute : element.attributes()) markup += markupOf(attribute);
    markup += '>';
    for (const Element child : element) markup += markupOf(child);
    return markup + "</" + element.name() + '>';
}

std::string inheritedAttributes(Element element) {
    // Place and size belong to the element alone, and opacity, filter, clip and mask act on it as
    // a whole. Handed down to the things in it, they would take effect on each of them separately.
    static const std::set<std::string_view> ownOnly{"id",      "href",      "x",       "y",      "width",     "height",
                                                    "viewBox", "transform", "opacity", "filter", "clip-path", "mask"};
    std::string markup;
    for (const auto attribute : element.attributes()) {
        if (!ownOnly.contains(attribute.name())) markup += markupOf(attribute);
    }
    return markup;
}

std::string markupOf(const Matrix& m) {
    // Rounded, so that copies whose places differ by whole pixels come out as one picture.
    const auto tidy = [](double value) { return std::round(value * 1e3) / 1e3 + 0.0; };
    std::array<char, 200> markup{};
    std::snprintf(markup.data(), markup.size(), "matrix(%.7g %.7g %.7g %.7g %.3f %.3f)", m.a, m.b, m.c, m.d, tidy(m.e),
                  tidy(m.f));
    return markup.data();
}

}  // namespace brindlecove::bake
