// What the seconds of play come to, on the timer and as a score.
#pragma once

#include <algorithm>
#include <string>

namespace brindlecove {

/// "01:05": minutes and seconds, each of at least two digits.
inline std::string timerText(int seconds) {
    const auto padded = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    return padded(seconds / 60) + ':' + padded(seconds % 60);
}

/// 1000, and a million shared among the seconds, with halves rounded up.
constexpr int scoreFor(int seconds) {
    const long long time = std::max(seconds, 1);
    return 1000 + static_cast<int>((2'000'000 + time) / (2 * time));
}

}  // namespace brindlecove
