// A thing that the player can carry.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "level_framework/progress.h"

namespace brindlecove {

struct Item {
    int kind = 0;           ///< the frame of its picture, and its number in saved games
    std::string_view name;  ///< the tooltip, the same in every language
    Flag taken;

    friend bool operator==(const Item& a, const Item& b) { return a.kind == b.kind; }
};

using Items = std::vector<Item>;

inline bool isAmong(const Item& item, const Items& items) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace brindlecove
