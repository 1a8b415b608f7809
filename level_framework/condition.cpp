/*
 * Combines conditions into new ones. The operands are captured by value, so a combination outlives
 * the temporaries it is built from, and flags are read anew at each test.
 */
#include "level_framework/condition.h"

namespace brindlecove {

Condition operator!(const Condition& a) {
    return Condition([a](const Progress& progress) { return !a.holds(progress); });
}

Condition operator&&(const Condition& a, const Condition& b) {
    return Condition([a, b](const Progress& progress) { return a.holds(progress) && b.holds(progress); });
}

Condition operator||(const Condition& a, const Condition& b) {
    return Condition([a, b](const Progress& progress) { return a.holds(progress) || b.holds(progress); });
}

}  // namespace brindlecove
