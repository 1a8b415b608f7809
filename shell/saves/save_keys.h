// The keys of the main save, each with its default and the values that it may have.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/languages.h"
#include "platform/record.h"
#include "shell/level_numbers.h"

namespace brindlecove::key {

// Each kind of key reads whatever is stored under it, and answers with its default where that makes no sense.

struct Flag {
    std::string_view name;
    bool fallback = false;

    bool read(const Value& value) const { return value.isNothing() ? fallback : value.toBool(); }
};

struct Count {
    std::string_view name;
    int most = 0;
    int fallback = 0;

    int read(const Value& value) const { return value.toInt(0, most, fallback); }
};

/// Milliseconds of the wall clock.
struct Moment {
    std::string_view name;

    double read(const Value& value) const {
        return value.toNumber() > 0 && value.toNumber() < 1e15 ? value.toNumber() : 0;
    }
};

struct Text {
    std::string_view name;
    std::string_view fallback;
    bool (*allows)(const std::string&) = nullptr;

    std::string read(const Value& value) const {
        const bool usable = (value.as<std::string>() || value.as<double>()) && (!allows || allows(value.toText()));
        return usable ? value.toText() : std::string(fallback);
    }
};

struct List {
    std::string_view name;

    Value::List read(const Value& value) const {
        return value.as<Value::List>() ? *value.as<Value::List>() : Value::List{};
    }
};

struct Nested {
    std::string_view name;

    SharedRecord read(const Value& value) const {
        return value.as<SharedRecord>() ? *value.as<SharedRecord>() : Record::make();
    }
};

template <int Least, int Most>
bool isWholeNumber(const std::string& text) {
    const int number = Value(text).toInt(Least, Most, Least);
    return text == std::to_string(number);
}

inline bool isLanguage(const std::string& text) {
    return languagePosition(text) > 0;
}

/// The coin balance. A record without it is no usable save.
inline constexpr Count tcoin{"tcoin", std::numeric_limits<int>::max()};
/// The current level; 0 until one has been chosen.
inline constexpr Count ssst{"ssst", lastLevel};
/// True under the name of each completed level.
inline constexpr Nested completed{"completed"};
inline constexpr Text levels_completed_totally{"levels_completed_totally", "0", isWholeNumber<0, lastLevel>};

/// The language key.
inline constexpr Text languge{"languge", "english", isLanguage};
/// That language's position in the list; empty until one has been picked.
inline constexpr Text str3{"str3", "", isWholeNumber<1, languages.size()>};
/// A language has been confirmed once.
inline constexpr Flag LangEnter{"LangEnter"};
/// Whatever the name says, true means that sound effects are on.
inline constexpr Flag effectsoundoff{"effectsoundoff", true};

inline constexpr Flag dontshow_Confirm{"dontshow_Confirm"};
inline constexpr Flag dontshow_hintvar{"dontshow_hintvar"};
inline constexpr Flag dontshow_skipvar{"dontshow_skipvar"};
/// The levels whose walkthrough has been opened.
inline constexpr List arrWalkthroughEnabled{"arrWalkthroughEnabled"};
/// The videos that have been opened: "422" is level 42, puzzle 2.
inline constexpr List arrSkipPuzzles{"arrSkipPuzzles"};

/// The gift can be opened.
inline constexpr Flag isGiftBoxAvaiable{"isGiftBoxAvaiable", true};
/// True while the wait for the next gift runs.
inline constexpr Flag GofferTimeFinish{"GofferTimeFinish", true};
/// When that wait began, and the seconds that are left of it.
inline constexpr Moment GsaveTime{"GsaveTime"};
inline constexpr Count GtaotalRtime{"GtaotalRtime", 86401, 86401};

/// The set number of the cached promotion, and the slot shown last.
inline constexpr Text CurChange{"CurChange", "1"};
inline constexpr Count LastClickProm{"LastClickProm", 4};
/// A newer version has been announced, and its reward not yet claimed.
inline constexpr Flag IsUpdateClicked{"IsUpdateClicked"};

}  // namespace brindlecove::key
