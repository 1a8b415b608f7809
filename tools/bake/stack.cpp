/*
 * Gathers the children of a node from bottom to top and merges still pieces into shared pictures.
 * Each add extends a layer or puts a new one on top; finish walks the layers in that order, orders
 * a picture from the kiln for each Still and passes the nodes through.
 */
#include "tools/bake/stack.h"

namespace brindlecove::bake {
namespace {

double surface(const Rect& box) {
    return box.width * box.height;
}

/// Whether one picture of both would be mostly empty.
bool farApart(const Rect& a, const Rect& b) {
    // Two boxes of 100 by 100 allow 35000: with a gap of 100 their union is 30000 and they may
    // join, with 200 it is 40000.
    return surface(a | b) > 1.5 * (surface(a) + surface(b)) + 5000;
}

}  // namespace

void Stack::add(Still still) {
    const Rect seen = still.bounds() & still.window;
    if (seen.empty()) return;
    bounds_ = bounds_ | seen;

    Layer* home = nullptr;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        const Still* other = std::get_if<Still>(&layer->content);
        const auto isUnder = [&](const Piece& piece) { return piece.bounds().overlaps(seen); };
        const bool inTheWay = other ? std::ranges::any_of(other->pieces, isUnder) : layer->bounds.overlaps(seen);
        const bool alike = other && other->light == still.light && other->window == still.window;
        // The bottom layer takes even far pieces. A layer in the way ends the search but can
        // itself be the home, as the piece is added after those it holds.
        if (alike && (inTheWay || &*layer == &layers_.front() || !farApart(layer->bounds, seen))) home = &*layer;
        if (inTheWay) break;
    }
    if (!home) return layers_.push_back({std::move(still), seen});
    std::get<Still>(home->content).pieces.push_back(still.pieces.front());
    home->bounds = home->bounds | seen;
}

void Stack::add(Node node, const Rect& sweep) {
    bounds_ = bounds_ | sweep;
    layers_.push_back({std::move(node), sweep});
}

std::vector<Node> Stack::finish(Kiln& kiln, Point origin) && {
    std::vector<Node> children;
    for (Layer& layer : layers_) {
        if (Still* still = std::get_if<Still>(&layer.content)) {
            still->backdrop = children.empty() && layer.bounds.grown(0.5).covers(designArea);
            children.push_back({.picture = kiln.order(*still, origin)});
        } else {
            children.push_back(std::get<Node>(std::move(layer.content)));
        }
    }
    return children;
}

}  // namespace brindlecove::bake
