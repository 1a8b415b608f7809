// The sets of things that level 4 has the player collect, and the clues that take more than one look.
#pragma once

#include "level_framework/condition.h"
#include "levels/level4/data_4.h"

namespace brindlecove::level4 {

inline Items crackers() {
    return {stripedCracker, dottedCracker, zigzagCracker, checkedCracker};
}
inline Items whistles() {
    return {heartWhistle, starWhistle, boltWhistle, moonWhistle};
}

inline Condition allTaken(const Items& items) {
    Condition all;
    for (const Item& item : items) all = all && item.taken;
    return all;
}

inline Condition cardsRead() {
    return clue5 && greet1_click && greet2_click && greet3_click;
}
inline Condition whistlesBlown() {
    return w1_click && w2_click && w3_click && w4_click;
}
inline Condition theatreSeen() {
    return clue_seen10 || swi1_click;
}

}  // namespace brindlecove::level4
