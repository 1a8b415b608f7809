/*
 * Turns Art into bytes and back, and checks what comes back. Each `describe` serves both
 * directions, so writing and reading cannot drift apart in their member order. Decoding has two
 * stages: the reader rejects bytes that do not fit the layout, then isSound() walks each class's
 * tree for values that fit the layout but point nowhere.
 */
#include "platform/art/art.h"

#include "platform/art/archive.h"

namespace brindlecove {

// Found through their arguments by the archives, so they cannot sit in an unnamed namespace.
static void describe(auto& io, MaybeConst<Point> auto& p) {
    io(p.x, p.y);
}
static void describe(auto& io, MaybeConst<Rect> auto& r) {
    io(r.x, r.y, r.width, r.height);
}
static void describe(auto& io, MaybeConst<Key> auto& k) {
    io(k.frame, k.easing, k.move, k.turn, k.scale, k.skew, k.fade);
}
static void describe(auto& io, MaybeConst<Motion> auto& m) {
    io(m.keys);
    // Still pieces save the space of axes and pivot. This works for reading because the keys are
    // handled by a call of their own first, so their number is already known here.
    if (!m.keys.empty()) io(m.axes.a, m.axes.b, m.axes.c, m.axes.d, m.pivot);
}
static void describe(auto& io, MaybeConst<Image> auto& i) {
    io(i.opaque, i.bands);
}
static void describe(auto& io, MaybeConst<Picture> auto& p) {
    io(p.image, p.area, p.solid);
}
static void describe(auto& io, MaybeConst<Field> auto& f) {
    io(f.box, f.size, f.align, f.fill, f.outline);
}
static void describe(auto& io, MaybeConst<FrameRange> auto& r) {
    io(r.first, r.last);
}
static void describe(auto& io, MaybeConst<Node> auto& n) {
    io(n.name, n.object, n.on, n.looks, n.motion, n.frameCount, n.labels, n.playing, n.languageKeyed);
    io(n.origin, n.alpha, n.hidden, n.button, n.takesInput, n.hit, n.mask, n.picture, n.field, n.text, n.children);
}

namespace {

bool isSound(const Node& node, std::size_t imageCount) {
    const auto exists = [&](const std::optional<Picture>& picture) {
        // The cast turns a negative index into a huge one, so one comparison rejects both ends.
        return !picture || static_cast<std::size_t>(picture->image) < imageCount;
    };
    // Frames count from 1. A node with a `frameCount` of 0 has no timeline and so may carry no
    // labels.
    const auto onTimeline = [&](const auto& label) { return label.second >= 1 && label.second <= node.frameCount; };
    return exists(node.picture) && exists(node.mask) && node.frameCount >= 0 &&
           std::ranges::all_of(node.labels, onTimeline) &&
           std::ranges::all_of(node.children, [&](const Node& child) { return isSound(child, imageCount); });
}

}  // namespace

bool Node::isOn(int frame) const {
    // Both ends of a range count: with ranges 1 to 3 and 7 to 9, frame 3 is on and frame 5 is off.
    return on.empty() || std::ranges::any_of(on, [frame](FrameRange r) { return frame >= r.first && frame <= r.last; });
}

std::string Art::encode() const {
    ArchiveWriter writer;
    // decode() must name the three members in this same order.
    writer(images, classes, sounds);
    return writer.take();
}

Art Art::decode(std::string_view bytes) {
    Art art;
    ArchiveReader<ArtError> reader(bytes);
    reader(art.images, art.classes, art.sounds);
    // Bytes left over mean damage as well, even if all the members could be read.
    reader.expectEnd();
    for (const auto& [name, node] : art.classes) {
        if (!isSound(node, art.images.size())) throw ArtError("the class " + name + " is damaged");
    }
    return art;
}

}  // namespace brindlecove
