// The display languages, in the order of the frames that every baked text has.
#pragma once

#include <array>
#include <string_view>

namespace brindlecove {

struct Language {
    std::string_view key;
    std::string_view tag;  ///< BCP 47; picks the font variant
};

inline constexpr std::array<Language, 20> languages{{
    {"english", "en"},
    {"arabic", "ar"},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"Chinesesimplified", "zh-CN"},
    {"Chinesetraditional", "zh-TW"},
    {"dutch", "nl"},
}};

/// The position of a key, from 1; 0 if it is no language's.
constexpr int languagePosition(std::string_view key) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].key == key) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace brindlecove
