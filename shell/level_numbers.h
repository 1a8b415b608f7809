// How the levels are numbered, and what follows from a level's number.
#pragma once

#include <string>

namespace brindlecove {

inline constexpr int lastPackagedLevel = 5;
inline constexpr int lastFirstLayoutLevel = 101;
inline constexpr int lastLevel = 151;

/// "Game7": the name of the level's module, of its record and of its mark in the completion record.
inline std::string levelName(int level) {
    return "Game" + std::to_string(level);
}

}  // namespace brindlecove
