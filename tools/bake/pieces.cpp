/*
 * Turns elements into markup that can be drawn alone, measures it, and joins such pieces into one
 * SVG. The cut methods build the markup and pass it to make, which collects what it refers to and
 * finds its bounds. Results are kept in maps owned by the Cutter, so the references and the
 * pointers in pieces last as long as it does.
 */
#include "tools/bake/pieces.h"

#include "tools/bake/canvas.h"

namespace brindlecove::bake {
namespace {

/// How far a filter can carry paint.
double spreadOf(Element filter) {
    // Adds up the steps, since each may carry paint on from the last. A blur of "2 4" counts 3 * 4
    // = 12, and an offset of 3 and 5 adds 8, which makes 20.
    double spread = 0;
    for (const Element step : filter) {
        for (const char* attribute : {"stdDeviation", "dx", "dy", "radius", "scale"}) {
            double widest = 0;
            for (const auto& word : split(text(step, attribute)))
                widest = std::max(widest, std::abs(toNumber(word).value_or(0)));
            spread += is(step, "feGaussianBlur") ? 3 * widest : widest;
        }
    }
    return spread;
}

double greatestStretch(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

}  // namespace

const Cutout& Cutter::cut(Element element, const Inheritance& inherited) {
    // A new entry starts as null. The inherited attributes are part of the key because they change
    // how the same element looks.
    const Cutout*& cutout = byElement_[{element, inherited}];
    if (!cutout) {
        std::string markup;
        // Each list entry goes directly behind "<g", so it must bring its own leading space. The
        // outermost group comes first.
        for (const std::string& attributes : inherited) markup += "<g" + attributes + '>';
        markup += markupOf(element);
        for (std::size_t i = 0; i < inherited.size(); ++i) markup += "</g>";
        cutout = &make(element, markup, filterReach(element));
    }
    return *cutout;
}

const Cutout& Cutter::cutClipPath(Element element) {
    const Element path = library_.target(element, "clip-path");
    std::string shapes;
    for (const Element shape : path) shapes += markupOf(shape);
    return make(path, R"(<g fill="#fff" transform=")" + markupOf(transformOf(path)) + "\">" + shapes + "</g>", 0);
}

const Cutout& Cutter::cutBox(Element source, const Rect& box) {
    // Maps the unit square onto the box: for 30 by 20 at (5, 7), the corner (1, 1) lands on (35,
    // 27).
    const Matrix stretched{box.width, 0, 0, box.height, box.x, box.y};
    return make(source, R"(<rect fill="#fff" width="1" height="1" transform=")" + markupOf(stretched) + "\"/>", 0);
}

const Cutout& Cutter::make(Element source, const std::string& markup, double reach) {
    // Equal markup shares one cutout, which is possible because the ids in it are already unique.
    const auto [entry, isNew] = byMarkup_.try_emplace(markup);
    Cutout& cutout = entry->second;
    if (!isNew) return cutout;

    cutout.markup = markup;
    library_.collectReferred(source, markup, cutout.referred);
    // Enlarged, because the measure is rounded outwards to whole pixels in places.
    constexpr double zoom = 8;
    try {
        cutout.bounds =
            Matrix::scaling(1 / zoom, 1 / zoom)(measureSvg(svgOf({{&cutout}}, Matrix::scaling(zoom, zoom))));
    } catch (const BakeError& error) {
        fail(source, error.what());
    }
    // An empty cutout stays empty; growing it would give bounds to something that draws nothing.
    if (!cutout.bounds.empty()) cutout.bounds = cutout.bounds.grown(reach + 1);
    return cutout;
}

// Nested filters add up, while of several children the widest counts. A group scaled by 2, with a
// filter of 3 around a child reaching 12, reaches (12 + 3) * 2 = 30 in its parent's units.
double Cutter::filterReach(Element element) const {
    double reach = is(element, "use") ? filterReach(library_.target(element, "href")) : 0;
    for (const Element child : element) reach = std::max(reach, filterReach(child));
    if (text(element, "filter").starts_with("url")) reach += spreadOf(library_.target(element, "filter"));
    return reach * greatestStretch(transformOf(element));
}

int Cutter::countFilters(Element element) const {
    int count = has(element, "filter") || has(element, "mask") ? 1 : 0;
    // Something drawn through two uses counts twice.
    if (is(element, "use")) count += countFilters(library_.target(element, "href"));
    for (const Element child : element) count += countFilters(child);
    return count;
}

std::string svgOf(const std::vector<Piece>& pieces, const Matrix& matrix) {
    std::map<std::string, std::string> referred;
    std::string drawn;
    for (const Piece& piece : pieces) {
        // Pieces that refer to the same id share one definition.
        referred.insert(piece.cutout->referred.begin(), piece.cutout->referred.end());
        // The inner root keeps percentages meaning the stage.
        drawn += "<g transform=\"" + markupOf(matrix * piece.matrix) +
                 R"("><svg width="960" height="540" overflow="visible">)" + piece.cutout->markup + "</svg></g>";
    }
    std::string svg = "<defs>";
    for (const auto& [id, markup] : referred) svg += markup;
    return svg + "</defs>" + drawn;
}

}  // namespace brindlecove::bake
