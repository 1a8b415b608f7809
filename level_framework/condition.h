// A test of flags, written as in `Bhit1 && !puzzlesolved1`.
#pragma once

#include <functional>

#include "level_framework/progress.h"

namespace brindlecove {

class Condition {
public:
    /// Always holds.
    Condition() = default;
    // Not explicit, so a bare Flag converts wherever a Condition is expected; never() returns one
    // that way.
    Condition(Flag flag) : test_([flag](const Progress& progress) { return progress.isSet(flag); }) {}
    explicit Condition(std::function<bool(const Progress&)> test) : test_(std::move(test)) {}

    static Condition never() { return Flag(); }
    // A default Condition holds an empty function, and calling that would throw, so emptiness is
    // tested first and counts as true.
    bool holds(const Progress& progress) const { return !test_ || test_(progress); }

private:
    std::function<bool(const Progress&)> test_;
};

Condition operator!(const Condition& a);
Condition operator&&(const Condition& a, const Condition& b);
Condition operator||(const Condition& a, const Condition& b);

}  // namespace brindlecove
