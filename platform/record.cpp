/*
 * Converts loosely typed values without throwing on a mismatch: each conversion tries the held
 * types in turn and ends in a fallback.
 */
#include "platform/record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace brindlecove {

bool Value::toBool() const {
    if (const auto* truth = as<bool>()) return *truth;
    if (const auto* number = as<double>()) return *number != 0;
    if (const auto* text = as<std::string>()) return !text->empty();
    // Lists and records count as true even when empty.
    return !isNothing();
}

double Value::toNumber() const {
    if (const auto* number = as<double>()) return *number;
    if (const auto* truth = as<bool>()) return *truth ? 1 : 0;
    if (const auto* text = as<std::string>()) {
        double number = 0;
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, number);
        // The whole text must be a finite number: "1e3" gives 1000, but "12px", " 12", "+5" and
        // "inf" give NaN.
        if (error == std::errc{} && stop == end && std::isfinite(number)) return number;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

int Value::toInt(int low, int high, int fallback) const {
    const double whole = std::trunc(toNumber());
    // NaN fails both comparisons and so yields `fallback`. Truncation comes first, so -0.5 passes
    // a `low` of 0.
    return whole >= low && whole <= high ? static_cast<int>(whole) : fallback;
}

std::string Value::toText() const {
    if (const auto* text = as<std::string>()) return *text;
    if (const auto* number = as<double>()) {
        std::array<char, 32> digits{};
        // Writes the shortest form that reads back as the same number, so 5.0 becomes "5"; 32
        // characters are enough for any double.
        return {digits.data(), std::to_chars(digits.begin(), digits.end(), *number).ptr};
    }
    return {};
}

SharedRecord Record::make() {
    return SharedRecord(new Record);
}

const Value& Record::get(std::string_view key) const {
    // Static, so that the returned reference stays valid after the call.
    static const Value nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : found->second;
}

void Record::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace brindlecove
