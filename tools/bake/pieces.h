// Still pieces of a drawing: cut out of their files, measured, and put together again as SVG of their own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/library.h"

namespace brindlecove::bake {

/// An element without clips or motion in it, with what it takes to draw it alone.
struct Cutout {
    std::string markup;
    std::map<std::string, std::string> referred;
    Rect bounds;  ///< in its parent's coordinates, with what its filters may add
};

struct Piece {
    const Cutout* cutout = nullptr;
    Matrix matrix;

    Rect bounds() const { return matrix(cutout->bounds); }
    friend bool operator==(const Piece&, const Piece&) = default;
};

/// The attributes that an element inherits: one list for each group around it that has any.
using Inheritance = std::vector<std::string>;

class Cutter {
public:
    explicit Cutter(const Library& library) : library_(library) {}

    /// Each is made once, however many cameras see it.
    const Cutout& cut(Element element, const Inheritance& inherited);
    /// White where the element's `clip-path` lets paint through, in the element's own coordinates.
    const Cutout& cutClipPath(Element element);
    /// White in that box.
    const Cutout& cutBox(Element source, const Rect& box);
    int countFilters(Element element) const;

private:
    const Cutout& make(Element source, const std::string& markup, double reach);
    double filterReach(Element element) const;

    const Library& library_;
    std::map<std::pair<Element, Inheritance>, const Cutout*> byElement_;
    std::map<std::string, Cutout> byMarkup_;
};

/// The inside of an SVG document that draws the pieces, each taken on by `matrix`.
std::string svgOf(const std::vector<Piece>& pieces, const Matrix& matrix);

}  // namespace brindlecove::bake
