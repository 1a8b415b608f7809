/*
 * Turns an SVG element into a tree of nodes with their pictures on order. Walking down, it makes a
 * node of what must act or change by itself, passes through groups that merely hold such things,
 * and adds the rest to a Stack as still scenery, which becomes pictures when the Stack is
 * finished. The Context handed down carries matrix, window, light, timeline and slot; it is copied
 * for each branch, so changes do not reach siblings. Results of the liveness check are remembered,
 * and the same check finds drawings that contain themselves.
 */
#include "tools/bake/composer.h"

#include <array>
#include <utility>

#include "platform/languages.h"

namespace brindlecove::bake {
namespace {

// In stage units. Where a drawing is shown at half scale, its texts need a size of 28.
constexpr double smallestText = 14;
// Limits how much extra resolution a growing clip may ask for.
constexpr double mostEnlargement = 3;
// A window that in practice cuts nothing off.
constexpr Rect everywhere{-1e5, -1e5, 2e5, 2e5};

/// What a `<use>` and its target have in common, being one clip.
constexpr std::array clipAttributes{"b:class", "b:name", "b:object", "b:frames", "b:labels",
                                    "b:play",  "b:hit",  "b:button", "b:hidden"};
/// How an element lives in the clip around it.
constexpr std::array lifeAttributes{"b:on", "b:keys", "b:look", "pointer-events"};

bool hasAny(Element element, const auto& attributes) {
    return std::ranges::any_of(attributes, [&](const char* attribute) { return has(element, attribute); });
}

// Other elements, such as defs, are passed over without a fault.
bool isDrawn(Element element) {
    static const auto drawn =
        split("svg g use path rect circle ellipse line polyline polygon text b:text b:field b:slot b:views");
    return std::ranges::count(drawn, element.name()) > 0;
}

bool isLettered(Element element) {
    return is(element, "b:text") || is(element, "b:field");
}

// An svg that fills the stage needs no mask, as nothing outside the stage shows.
bool isInset(Element element) {
    return is(element, "svg") && box(element) != designArea;
}

/// The element's text on one line.
std::string wordsOf(Element element) {
    std::string line;
    for (const std::string& word : split(element.child_value(), " \t\r\n")) line += (line.empty() ? "" : " ") + word;
    return line;
}

std::vector<Look> looksOf(Element element) {
    static const std::map<std::string, Look> looks{{"up", Look::Up}, {"over", Look::Over}, {"down", Look::Down}};
    std::vector<Look> chosen;
    for (const std::string& word : split(text(element, "b:look"))) {
        if (!looks.contains(word)) fail(element, "b:look is up, over or down");
        chosen.push_back(looks.at(word));
    }
    return chosen;
}

/// The node's visible poses on all frames, in the coordinates of the class.
std::vector<Matrix> posesOf(const Node& node, Point origin) {
    // A still node has one pose that changes nothing, so loops over the poses also cover its plain
    // drawing.
    if (node.motion.keys.empty()) return {Matrix{}};
    std::vector<Matrix> poses;
    // Takes the first key to be the earliest and the last the latest: keys on frames 2 and 5 give
    // four poses.
    for (int frame = node.motion.keys.front().frame; frame <= node.motion.keys.back().frame; ++frame) {
        poses.push_back(node.motion.at(frame).matrix.about(origin));
    }
    return poses;
}

// Does not look inside a child with frames of its own, since what is in there follows that child
// and not this timeline.
bool followsTimeline(const Node& node) {
    return !node.on.empty() || !node.motion.keys.empty() ||
           (node.frameCount == 0 && std::ranges::any_of(node.children, followsTimeline));
}

/// A button or caption whose only change is its language has the language frames itself, so code can ask it for them.
void adoptLanguageFrames(Node& node) {
    // Where a part follows the timeline, new frames would clash with it, so the node is left
    // alone.
    if (node.name.empty() || node.frameCount > 0 || std::ranges::any_of(node.children, followsTimeline)) return;
    for (Node& child : node.children) {
        if (!child.languageKeyed || !child.name.empty()) continue;
        // The child gives its frames up, so its pictures now follow the parent's. Several captions
        // can do so in turn, because each has the same frames, one for each language in the list's
        // order.
        node.languageKeyed = std::exchange(child.languageKeyed, false);
        node.frameCount = std::exchange(child.frameCount, 0);
        node.labels = std::exchange(child.labels, {});
    }
}

}  // namespace

Node Composer::compose(Element element, const std::string& name) {
    // A class starts without frames; placeNode puts in its own timeline if it has one.
    const Timeline none({}, {});
    const Context context{.window = has(element, "b:view") ? designArea : everywhere, .timeline = &none};
    Stack stack;
    // The name makes the element a clip and keeps it from being dropped as empty, so there is a
    // node to take from the stack.
    placeNode(element, context, {.name = name}, stack);
    return std::move(std::move(stack).finish(kiln_, {}).front());
}

// --- What kind of thing an element is ---

bool Composer::isLive(Element element) {
    // The entry is made before the answer is known. Meeting it again while it is still empty means
    // that the element was reached from within itself, as with a use that refers to its own id.
    const auto [known, isNew] = live_.try_emplace(element);
    if (isNew) {
        // Worked out first, even where an attribute would settle the answer, because this descent
        // is what finds the loops.
        const bool content = hasLiveContent(element);
        known->second = content || std::string_view(element.name()).starts_with("b:") ||
                        hasAny(element, clipAttributes) || hasAny(element, lifeAttributes) || has(element, "b:light");
    }
    if (!known->second) fail(element, "it is drawn inside itself");
    return *known->second;
}

bool Composer::hasLiveContent(Element element) {
    // What stands inside the use needs no look: it is drawn only at a b:slot in the target, and
    // that makes the target live by its prefix.
    if (is(element, "use")) return isLive(library_.target(element, "href"));
    return is(element, "svg") || std::ranges::any_of(element, [this](Element child) { return isLive(child); });
}

bool Composer::isLight(Element element) {
    // The liveness check comes first so that a loop of uses ends in a fault and not in endless
    // recursion.
    return has(element, "b:light") ||
           (is(element, "use") && isLive(element) && isLight(library_.target(element, "href")));
}

bool Composer::needsNode(Element element, const Context& context) {
    // Still content has its opacity and clip path drawn into the picture. Live content is spread
    // over several nodes, so a node around them must carry both.
    const bool fadesOrMasks = hasLiveContent(element) && (has(element, "opacity") || has(element, "clip-path"));
    // When merged, the clip attributes already belong to the node of the use that led here, and a
    // second node would double the clip.
    return (!context.merged && hasAny(element, clipAttributes)) || hasAny(element, lifeAttributes) ||
           isLettered(element) || isInset(element) || fadesOrMasks;
}

Composer::Chain Composer::chainOf(Element element, const Context& inner) {
    // Runs from the element through each use to the first target that is not one, with the
    // matrices multiplied up along the way.
    Chain chain{{element, inner.matrix}};
    while (is(chain.back().first, "use")) {
        const Element target = library_.target(chain.back().first, "href");
        chain.emplace_back(target, chain.back().second * transformOf(target));
    }
    return chain;
}

std::vector<std::pair<std::string, Element>> Composer::viewsFor(Element marker) const {
    const std::string prefix = has(marker, "of") ? text(marker, "of") + '.' : "";
    std::vector<std::pair<std::string, Element>> views;
    for (const auto& [name, view] : library_.views()) {
        // With "of" set to Room, the view Room.zoom1 is listed as zoom1 and Room.attic.zoom1 is
        // left out. Without "of", names that contain a dot are left out.
        if (name.starts_with(prefix) && name.find('.', prefix.size()) == std::string::npos) {
            views.emplace_back(name.substr(prefix.size()), view);
        }
    }
    // "zoom9" before "zoom10".
    std::ranges::stable_sort(views, {}, [](const auto& view) {
        // zoom1 and zoom2 tie here, having equal letters and length, and the stable sort leaves
        // them in the library's order.
        return std::pair(view.first.substr(0, view.first.find_first_of("0123456789")), view.first.size());
    });
    return views;
}

Timeline Composer::timelineOf(const Chain& chain) const {
    const auto holderOf = [&](const char* attribute) {
        // The search starts at the outermost link, so a use overrules its target.
        const auto link = std::ranges::find_if(chain, [&](const auto& each) { return has(each.first, attribute); });
        return link == chain.end() ? Element() : link->first;
    };
    Timeline timeline(holderOf("b:frames"), holderOf("b:labels"));
    for (const Element marker : chain.back().first.children("b:views")) {
        for (const auto& [label, view] : viewsFor(marker)) timeline.addView(label);
    }
    return timeline;
}

// --- Walking the drawing ---

Composer::Context Composer::enter(Element element, Context context) {
    if (is(element, "svg")) {
        // Uses the matrix from before the element's own transform, as the box is given in the
        // parent's units.
        context.window = context.window & context.matrix(box(element));
        // From here on, nodes that stay out of sight are dropped.
        context.inCamera = true;
    }
    context.matrix = context.matrix * transformOf(element);
    if (std::string attributes = inheritedAttributes(element); !attributes.empty()) {
        context.inherited.push_back(std::move(attributes));
    }
    return context;
}

void Composer::place(Element element, const Context& context, Stack& stack) {
    if (!isDrawn(element)) return;
    if (is(element, "b:views")) return placeViews(element, context, stack);
    if (is(element, "b:slot")) {
        // A slot that nobody fills draws nothing.
        if (!context.slot) return;
        Context filled = context;
        // The filling was written where the use stands, so a b:slot inside it means the slot one
        // level further out. Without this step it would be filled with itself.
        filled.slot = context.slot->outer;
        return placeChildren(context.slot->use, filled, stack);
    }
    // Comes before the check for live content, which would walk through the element and lose what
    // its own attributes ask for.
    if (needsNode(element, context)) return placeNode(element, context, {}, stack);
    if (hasLiveContent(element)) return placeContent(element, enter(element, context), stack);
    placeStill(element, context, stack);
}

void Composer::placeStill(Element element, const Context& context, Stack& stack) {
    // A filter is slow even where nothing of it is seen, so a group with several is taken apart for the camera to
    // leave out what it can.
    const bool plainGroup = (is(element, "g") || is(element, "use")) &&
                            !hasAny(element, std::array{"opacity", "filter", "mask", "clip-path", "style"});
    if (plainGroup && cutter_.countFilters(element) > 1) return placeContent(element, enter(element, context), stack);
    stack.add({.source = element,
               .pieces = {{&cutter_.cut(element, context.inherited), context.matrix}},
               .light = context.light,
               .window = context.window,
               .density = context.density});
}

void Composer::placeContent(Element element, Context inner, Stack& stack) {
    // Either effect works on one finished picture, but live content ends up in several nodes that
    // change independently.
    if (has(element, "filter") || has(element, "mask")) {
        fail(element, "a filter or mask cannot lie on a group that holds clips, texts, slots or moving parts");
    }
    if (!is(element, "use")) return placeChildren(element, inner, stack);
    const Slot slot{element, inner.slot};
    // A use with nothing inside leaves the slot as it was, so the target's b:slot receives the
    // filling from further out. The slot lives in this call's frame, which lasts until the target
    // has been placed.
    if (element.first_child()) inner.slot = &slot;
    place(library_.target(element, "href"), inner, stack);
}

void Composer::placeChildren(Element parent, const Context& context, Stack& stack) {
    // Each light falls on all before it, beneath the light from further out.
    std::vector<Piece> lights;
    // Gathered ahead of the walk, because a light falls on children that come before it.
    for (const Element child : parent) {
        if (isLight(child)) lights.push_back({&cutter_.cut(child, context.inherited), context.matrix});
    }
    Context lit = context;
    // The children are things of their own, no longer the clip that a use and its target make up.
    lit.merged = false;
    // Own lights go in front, and each is taken off as the walk passes it. For A, light 1, B,
    // light 2, C: A lies under both, B under light 2, and C only under the light from outside.
    lit.light.pieces.insert(lit.light.pieces.begin(), lights.begin(), lights.end());
    // Only the outermost light sets the area; lights further in keep it.
    if (context.light.pieces.empty()) lit.light.area = (context.window & designArea).grown(32);

    for (const Element child : parent) {
        // Clears the area along with the last light, so that unlit scenery does not differ by a
        // leftover.
        if (lit.light.pieces.empty()) lit.light = {};
        if (isLight(child)) {
            lit.light.pieces.erase(lit.light.pieces.begin());
        } else {
            place(child, lit, stack);
        }
    }
}

void Composer::placeViews(Element marker, const Context& context, Stack& stack) {
    Context staged = context;
    // Each view brings its own camera, so the window starts again from the whole stage.
    staged.window = designArea;
    for (const auto& [label, view] : viewsFor(marker)) {
        if (sketch_ && !sketch_->wantsView(label)) continue;
        // Frames come from the timeline, so views skipped in a sketch do not renumber the others.
        const int frame = context.timeline->frameOf(label);
        placeNode(view, staged, {.on = {{frame, frame}}}, stack);
    }
}

// --- Making a node ---

void Composer::placeNode(Element element, const Context& context, Node node, Stack& stack) {
    Context inner = enter(element, context);
    const bool isClip = !context.merged && (hasAny(element, clipAttributes) || !node.name.empty());
    const Chain chain = isClip ? chainOf(element, inner) : Chain{};
    inner.merged = isClip || context.merged;
    // Scenery needs no origin of its own, and without one its pictures stay on the stage's pixels.
    inner.origin = isClip ? chain.back().second.offset() : context.origin;
    node.origin = inner.origin - context.origin;
    if (!describeLife(element, context, inner, node)) return;

    // Must be known before the content is placed, because the children look up their frames in it.
    // Where a clip has none, they keep to the timeline further out.
    const Timeline timeline = isClip ? timelineOf(chain) : Timeline({}, {});
    if (!timeline.empty()) inner.timeline = &timeline;
    timeline.applyTo(node);
    describeClip(chain, inner.origin, node);
    // Inside a named clip parts out of sight are kept, until another svg sets a camera again.
    if (!node.name.empty()) inner.inCamera = false;

    const Rect drawn = fill(element, context, inner, node);
    Rect sweep;
    // The box covered over the whole motion: one 10 units wide that moves by 20 sweeps 30. A clip
    // that enters the window later is thus kept from the start.
    for (const Matrix& pose : posesOf(node, inner.origin)) sweep = sweep | pose(drawn);
    const bool seen =
        sweep.overlaps(context.window) || (node.hit && node.hit->moved(inner.origin).overlaps(context.window));
    // An area that takes presses counts as seen even without a drawing. A view stays in any case.
    if (context.inCamera && !seen && !has(element, "b:view")) return;
    if (node.name.empty() && node.children.empty() && !node.hit && !node.picture) return;

    // Needs the finished children, so it follows the filling.
    adoptLanguageFrames(node);
    stack.add(std::move(node), sweep);
}

/// Returns false if the element is on no frame at all.
bool Composer::describeLife(Element element, const Context& outer, Context& inner, Node& node) {
    node.looks = looksOf(element);
    node.takesInput = text(element, "pointer-events") != "none";
    if (has(element, "b:on")) node.on = outer.timeline->framesOn(element);
    // Tells the caller to drop the element together with all in it.
    if (has(element, "b:on") && node.on.empty()) return false;
    if (!has(element, "b:keys")) return true;

    node.motion = {outer.timeline->keys(element), inner.matrix.linear(),
                   inner.matrix(point(element, "b:pivot")) - inner.origin};
    double enlargement = 1;
    for (Key& key : node.motion.keys) {
        // Only the linear part applies, because a move is a distance and not a place. In a view
        // enlarged ten times, a move of 10 units becomes 100.
        key.move = outer.matrix.linear()(key.move);
        // Of the two directions the lesser growth counts, and a mirrored scale counts by its size.
        enlargement = std::max(enlargement, std::min(std::abs(key.scale.x), std::abs(key.scale.y)));
    }
    // Rounds down unless the fraction is at least about .6: a growth of 2.5 gives 2, 2.7 gives 3,
    // and 5 is held at 3.
    inner.density *= std::min(std::floor(enlargement + 0.4), mostEnlargement);
    // Growing clips inside growing clips multiply, so the total is limited as well.
    inner.density = std::min(inner.density, pixelsPerUnit * mostEnlargement);

    // What moves brings into sight things that are drawn outside the window.
    const Rect still = inner.window;
    for (const Matrix& pose : posesOf(node, inner.origin)) {
        // Takes the window back through the pose to find what it would show. The limit of 1500
        // units around it matters for tiny scales, whose inverse is huge. A pose without an
        // inverse, such as scale 0, adds nothing.
        if (const auto back = pose.inverse()) inner.window = inner.window | ((*back)(still)&still.grown(1500));
    }
    return true;
}

void Composer::describeClip(const Chain& chain, Point origin, Node& node) {
    // From the innermost target outwards, so that the `<use>` has the last word.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        const auto& [element, matrix] = *link;
        // An object is named after itself unless b:name, read next, says otherwise.
        if (has(element, "b:object")) node.name = node.object = text(element, "b:object");
        if (has(element, "b:name")) node.name = text(element, "b:name");
        // Measured in the units of the link that has it, then made relative to the node's origin.
        if (has(element, "b:hit")) node.hit = matrix(rect(element, "b:hit")).moved(origin * -1);
        if (has(element, "b:play")) node.playing = text(element, "b:play") == "loop" ? Playing::Loop : Playing::Once;
        // These two add up along the chain: a use can set them but cannot take back what its
        // target has set.
        node.button = node.button || has(element, "b:button");
        node.hidden = node.hidden || has(element, "b:hidden");
    }
}

/// Gives the node its content, and returns the box around what that draws.
Rect Composer::fill(Element element, const Context& outer, const Context& inner, Node& node) {
    if (isLettered(element)) {
        node.alpha = number(element, "opacity", 1);
        letter(element, inner, node);
        return inner.matrix(box(element));
    }

    Stack content;
    Rect mask = everywhere;
    if (hasLiveContent(element)) {
        node.alpha = number(element, "opacity", 1);
        if (has(element, "clip-path") || isInset(element)) {
            // The box of an svg is in the units around it, while a clip path is in the element's
            // own, hence the different matrices.
            const Piece shape = isInset(element) ? Piece{&cutter_.cutBox(element, box(element)), outer.matrix}
                                                 : Piece{&cutter_.cutClipPath(element), inner.matrix};
            mask = shape.bounds() & inner.window;
            // Nothing can show through an empty mask, so no picture is ordered for it and the node
            // is made transparent.
            if (mask.empty()) node.alpha = 0;
            if (!mask.empty()) {
                node.mask = kiln_.order({.source = element, .pieces = {shape}, .window = inner.window}, inner.origin);
            }
        }
        placeContent(element, inner, content);
    } else {
        // Drawn whole, with its own transform and effects.
        Context whole = inner;
        // The still drawing includes the element's own transform and attributes. With the inner
        // context they would count twice.
        whole.matrix = outer.matrix;
        whole.inherited = outer.inherited;
        placeStill(element, whole, content);
    }
    const Rect drawn = content.bounds() & mask;
    node.children = std::move(content).finish(kiln_, inner.origin);
    return drawn;
}

void Composer::letter(Element element, const Context& inner, Node& node) {
    const std::string english = wordsOf(element);
    const double scale = inner.matrix.meanScale();
    Lettering lettering{.look = fieldOf(element),
                        .serif = text(element, "face") == "serif",
                        .bold = text(element, "weight") == "bold",
                        .smallestSize = smallestText / scale};

    if (is(element, "b:field")) {
        // A field's words can change later, so it gets no picture but its look, with box and size
        // converted to the units of the clip.
        node.text = english;
        node.field = lettering.look;
        node.field->box = inner.matrix(lettering.look.box).moved(inner.origin * -1);
        node.field->size *= scale;
        return;
    }

    // The small allowance keeps rounding in the scale from failing a text of exactly the smallest
    // size.
    if (lettering.look.size < lettering.smallestSize - 0.01) fail(element, "it is smaller than 14 units on the stage");
    // Changes the shared lettering before each order, so the order has to take what it needs at
    // once.
    const auto picture = [&](const Language& language, const std::string& words) {
        lettering.text = words;
        lettering.languageTag = language.tag;
        return Node{.picture = kiln_.order(element, lettering, inner.matrix, inner.density, inner.origin),
                    .text = words};
    };
    if (has(element, "lang")) {
        const auto language = std::ranges::find(languages, text(element, "lang"), &Language::key);
        if (language == languages.end()) fail(element, "lang is no language key");
        // A text with a fixed language is one picture for all players, without language frames.
        return node.children.push_back(picture(*language, english));
    }

    const std::string context = text(element.root().first_child(), "b:context");
    node.languageKeyed = true;
    for (const Language& language : languages) {
        const std::string key(language.key);
        // Counted before the sketch skips a language, so a sketch has the same frame numbers and
        // labels as the full bake.
        const int frame = node.labels[key] = ++node.frameCount;
        if (sketch_ && sketch_->language != key) continue;
        const auto words = catalogue_.translate(key, context, english);
        if (!words && !sketch_)
            fail(element, "po/" + key + ".po has no '" + english + "' in the context '" + context + "'");
        // A sketch shows the English words where a translation is missing; a full bake has already
        // failed above.
        node.children.emplace_back(picture(language, words.value_or(english))).on = {{frame, frame}};
    }
}

}  // namespace brindlecove::bake
