/*
 * Replaces the repeat and face shorthands in place by plain groups and uses. expandShorthand walks
 * down from the given element and expands a repeat before its contents, so nested repeats and
 * faces are met inside the finished copies. New elements take over the b:at of their source, so
 * errors can still name a place.
 */
#include "tools/bake/shorthand.h"

namespace brindlecove::bake {
namespace {

Element appendNoted(Element parent, const char* name, Element source) {
    Element child = parent.append_child(name);
    child.append_copy(source.attribute("b:at"));
    return child;
}

std::string numbered(std::string pattern, int n) {
    for (auto at = pattern.find("{n}"); at != std::string::npos; at = pattern.find("{n}")) {
        pattern.replace(at, 3, std::to_string(n));
    }
    return pattern;
}

// Fills in {n} throughout a copy, but leaves an inner repeat and all below it alone, since {n}
// there belongs to the inner count.
void numberCopy(Element copy, int n, bool first, bool inInnerRepeat = false) {
    // An id can name only one of the copies, unless it counts along.
    if (!first && text(copy, "id").find("{n}") == std::string::npos) copy.remove_attribute("id");
    inInnerRepeat = inInnerRepeat || has(copy, "b:repeat");
    if (!inInnerRepeat) {
        copy.set_value(numbered(copy.value(), n).c_str());
        for (auto attribute : copy.attributes()) attribute.set_value(numbered(attribute.value(), n).c_str());
    }
    for (const Element child : copy) numberCopy(child, n, first, inInnerRepeat);
}

/// Returns the group of copies that takes the element's place.
Element expandRepeat(Element element) {
    const int count = static_cast<int>(number(element, "b:repeat"));
    // Without b:columns all copies stand in one row. At least 1, because it divides below.
    const int columns = std::max(static_cast<int>(number(element, "b:columns", count)), 1);
    const int from = static_cast<int>(number(element, "b:from", 1));
    const Point step = point(element, "b:step");
    const Point rowStep = point(element, "b:row-step");
    // Must go before copying: a copy that still had b:repeat would be expanded again without end.
    for (const char* used : {"b:repeat", "b:columns", "b:from", "b:step", "b:row-step"}) element.remove_attribute(used);

    Element parent = element.parent();
    // The group is appended last, then moved to the element's place to keep the painting order.
    Element group = parent.insert_move_before(appendNoted(parent, "g", element), element);
    // A plain id passes to the group and so names all copies together.
    if (has(element, "id") && text(element, "id").find("{n}") == std::string::npos) {
        group.append_copy(element.attribute("id"));
        element.remove_attribute("id");
    }
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Element cell = appendNoted(group, "g", element);
        // With 3 columns, a step of (40, 0) and a row step of (0, 30), copy 4 lies in row 1,
        // column 1, at (40, 30).
        cell.append_attribute("transform") =
            markupOf(Matrix::translation(step * (i % columns) + rowStep * row)).c_str();
        numberCopy(cell.append_copy(element), from + i, i == 0);
    }
    parent.remove_child(element);
    return group;
}

void expandFaces(Element element) {
    int frame = 0;
    for (const std::string& face : split(text(element, "b:faces"))) {
        ++frame;
        // A dash draws nothing but still uses up a frame: "up - down" shows #up on frame 1 and
        // #down on frame 3.
        if (face == "-") continue;
        Element use = appendNoted(element, "use", element);
        use.append_attribute("href") = ('#' + face).c_str();
        use.append_attribute("b:on") = frame;
    }
    element.remove_attribute("b:faces");
}

}  // namespace

void expandShorthand(Element element) {
    if (has(element, "b:repeat")) element = expandRepeat(element);
    if (has(element, "b:faces")) expandFaces(element);
    // The children are listed first, because expanding one replaces it among its siblings.
    for (const Element child : std::vector<Element>(element.begin(), element.end())) expandShorthand(child);
}

}  // namespace brindlecove::bake
