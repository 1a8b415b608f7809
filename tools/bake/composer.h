// Turns a class or view of the library into a tree of nodes, and orders its pictures from the kiln.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/bake/catalogue.h"
#include "tools/bake/kiln.h"
#include "tools/bake/stack.h"
#include "tools/bake/timeline.h"

namespace brindlecove::bake {

/// What a quick look leaves out.
struct Sketch {
    std::string language;  ///< the only one; English stands in where it has no translation
    std::function<bool(const std::string& label)> wantsView;
};

class Composer {
public:
    Composer(const Library& library, const Catalogue& catalogue, Kiln& kiln, std::optional<Sketch> sketch = {})
        : library_(library), catalogue_(catalogue), kiln_(kiln), sketch_(std::move(sketch)), cutter_(library) {}

    Node compose(Element element, const std::string& name);

private:
    /// The children of a `<use>`, waiting for a `<b:slot/>` in its target.
    struct Slot {
        Element use;
        const Slot* outer = nullptr;
    };

    /// What an element has from those around it. Boxes are in the coordinates of the class.
    struct Context {
        Matrix matrix;
        Point origin;  ///< of the node that it will be a child of
        Inheritance inherited;
        Rect window;
        Light light;
        double density = pixelsPerUnit;
        const Timeline* timeline = nullptr;
        const Slot* slot = nullptr;
        bool inCamera = false;  ///< and in no named clip there, whose parts code would miss
        bool merged = false;    ///< the `<use>` that leads here has taken this element's clip attributes
    };

    /// An element, and for a `<use>` the targets that are one clip with it, each with its own coordinates.
    using Chain = std::vector<std::pair<Element, Matrix>>;

    bool isLive(Element element);
    bool hasLiveContent(Element element);
    bool isLight(Element element);
    bool needsNode(Element element, const Context& context);
    Chain chainOf(Element element, const Context& inner);
    std::vector<std::pair<std::string, Element>> viewsFor(Element marker) const;
    Timeline timelineOf(const Chain& chain) const;

    void place(Element element, const Context& context, Stack& stack);
    void placeStill(Element element, const Context& context, Stack& stack);
    void placeContent(Element element, Context inner, Stack& stack);
    void placeChildren(Element parent, const Context& context, Stack& stack);
    void placeViews(Element marker, const Context& context, Stack& stack);
    void placeNode(Element element, const Context& context, Node node, Stack& stack);

    static Context enter(Element element, Context context);
    static void describeClip(const Chain& chain, Point origin, Node& node);
    static bool describeLife(Element element, const Context& outer, Context& inner, Node& node);
    Rect fill(Element element, const Context& outer, const Context& inner, Node& node);
    void letter(Element element, const Context& inner, Node& node);

    const Library& library_;
    const Catalogue& catalogue_;
    Kiln& kiln_;
    std::optional<Sketch> sketch_;
    Cutter cutter_;
    std::map<Element, std::optional<bool>> live_;  ///< nothing while it is being worked out
};

}  // namespace brindlecove::bake
