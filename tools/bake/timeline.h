// The frames and labels of a clip, and the attributes that speak of them: `b:on` and `b:keys`.
#pragma once

#include <string>
#include <vector>

#include "platform/art/art.h"
#include "tools/bake/svg.h"

namespace brindlecove::bake {

class Timeline {
public:
    /// Reads `b:frames` and `b:labels`, from elements that may be null.
    Timeline(Element framesFrom, Element labelsFrom);

    /// Gives the label a new frame at the end unless it has one.
    void addView(const std::string& label);
    int frameOf(const std::string& label) const { return labels_.at(spelt(label)); }
    bool empty() const { return frameCount_ == 0; }
    void applyTo(Node& node) const;

    /// Empty if `b:on` has only patterns that match no label.
    std::vector<FrameRange> framesOn(Element element) const;
    std::vector<Key> keys(Element element) const;

private:
    /// A list of labels cannot hold a blank, so an underscore stands for one.
    static std::string spelt(std::string label);
    int frame(Element element, const std::string& word) const;

    int frameCount_ = 0;
    std::map<std::string, int, std::less<>> labels_;
};

}  // namespace brindlecove::bake
