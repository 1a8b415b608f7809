/*
 * Reads the frames and labels of a clip and resolves the words that refer to them. The constructor
 * and addView settle the frame count and the labels, frame looks a word up in both for framesOn
 * and keys, and applyTo copies both into a node. Since addView lengthens the clip, views have to
 * be added before a range that runs to the last frame is read.
 */
#include "tools/bake/timeline.h"

#include <span>

namespace brindlecove::bake {
namespace {

/// Sets what one word of a key and the numbers after it say; false if they make no sense.
bool setProperty(Key& key, const std::string& word, std::span<const double> v) {
    static const std::map<std::string, Easing> easings{
        {"linear", Easing::Linear}, {"in", Easing::QuadraticIn}, {"out", Easing::QuadraticOut}, {"jump", Easing::Jump}};
    if (v.empty() && easings.contains(word)) {
        key.easing = easings.at(word);
    } else if (word == "move" && v.size() == 2) {
        key.move = {v[0], v[1]};
    } else if (word == "skew" && v.size() == 2) {
        key.skew = {v[0], v[1]};
    } else if (word == "scale" && (v.size() == 1 || v.size() == 2)) {
        // A single number is both the first and the last, so it scales both ways.
        key.scale = {v.front(), v.back()};
    } else if (word == "turn" && v.size() == 1) {
        key.turn = v[0];
    } else if (word == "fade" && v.size() == 1) {
        key.fade = v[0];
    } else {
        return false;
    }
    return true;
}

}  // namespace

Timeline::Timeline(Element framesFrom, Element labelsFrom)
    : frameCount_(static_cast<int>(number(framesFrom, "b:frames"))) {
    for (const std::string& entry : split(text(labelsFrom, "b:labels"))) {
        const auto parts = split(entry, "=");
        // A malformed entry becomes frame 0, which the next check refuses.
        const int at = parts.size() == 2 ? static_cast<int>(toNumber(parts[1]).value_or(0)) : 0;
        if (at < 1 || (framesFrom && at > frameCount_)) fail(labelsFrom, "the label " + entry + " is on no frame");
        labels_[spelt(parts[0])] = at;
        // This matters only without `framesFrom`, where the highest label sets the length: labels
        // at 3 and 7 make 7 frames.
        frameCount_ = std::max(frameCount_, at);
    }
}

std::string Timeline::spelt(std::string label) {
    std::ranges::replace(label, '_', ' ');
    return label;
}

void Timeline::addView(const std::string& label) {
    if (!labels_.contains(spelt(label))) labels_[spelt(label)] = ++frameCount_;
}

void Timeline::applyTo(Node& node) const {
    node.frameCount = frameCount_;
    node.labels = labels_;
}

int Timeline::frame(Element element, const std::string& word) const {
    // Labels are tried first, so a label that looks like a number hides the frame of that number.
    if (const auto label = labels_.find(spelt(word)); label != labels_.end()) return label->second;
    const int at = static_cast<int>(toNumber(word).value_or(0));
    if (at < 1 || at > frameCount_) {
        fail(element,
             "the nearest timeline above it, of " + std::to_string(frameCount_) + " frames, has no frame " + word);
    }
    return at;
}

std::vector<FrameRange> Timeline::framesOn(Element element) const {
    std::vector<FrameRange> ranges;
    for (const std::string& word : split(text(element, "b:on"))) {
        const auto dash = word.find('-');
        if (word.ends_with('*')) {
            for (const auto& [label, at] : labels_) {
                if (label.starts_with(word.substr(0, word.size() - 1))) ranges.push_back({at, at});
            }
        } else {
            // In "7" there is no dash, so `dash + 1` wraps round to 0 and both ends read the whole
            // word. "5-9" names both ends, and "5-" runs to the last frame.
            const int last = word.ends_with('-') ? frameCount_ : frame(element, word.substr(dash + 1));
            ranges.push_back({frame(element, word.substr(0, dash)), last});
        }
    }
    return ranges;
}

std::vector<Key> Timeline::keys(Element element) const {
    std::vector<Key> keys;
    for (const std::string& entry : split(text(element, "b:keys"), ";")) {
        const auto words = split(entry, " \t\r\n,:");
        if (words.empty()) continue;
        // A key starts from the values of the one before it: in "1: move 10 0; 9: fade 0" the
        // second key still has the move. Only the easing starts afresh.
        Key key = keys.empty() ? Key{} : keys.back();
        key.easing = Easing::Smooth;
        key.frame = frame(element, words[0]);
        if (!keys.empty() && key.frame <= keys.back().frame) fail(element, "the key '" + entry + "' is out of order");
        for (auto word = words.begin() + 1; word != words.end();) {
            const std::string& property = *word++;
            std::vector<double> values;
            // Takes the numbers up to the next word that is none; setProperty then decides whether
            // their count suits the property.
            for (; word != words.end() && toNumber(*word); ++word) values.push_back(toNumber(*word).value_or(0));
            if (!setProperty(key, property, values))
                fail(element, "malformed '" + property + "' in the key '" + entry + "'");
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace brindlecove::bake
