// The children of one node while they are being gathered: still pieces, and the nodes that stand between them.
//
// Each picture costs time whenever it is painted, so a piece sinks into the lowest picture that it can join without
// passing anything that it overlaps. Most of a room ends up in its backdrop.
#pragma once

#include <variant>
#include <vector>

#include "tools/bake/kiln.h"

namespace brindlecove::bake {

class Stack {
public:
    /// `still` holds one piece.
    void add(Still still);
    /// `sweep` covers all that the node ever draws.
    void add(Node node, const Rect& sweep);

    Rect bounds() const { return bounds_; }
    /// Orders the pictures, and returns the children of a node that has its origin there.
    std::vector<Node> finish(Kiln& kiln, Point origin) &&;

private:
    struct Layer {
        std::variant<Still, Node> content;
        Rect bounds;
    };

    std::vector<Layer> layers_;
    Rect bounds_;
};

}  // namespace brindlecove::bake
