// Where the game finds and keeps its files.
#pragma once

#include <filesystem>

namespace brindlecove {

struct Locations {
    /// The package beside the running program (../share/brindlecove), and the user's XDG data folders.
    static Locations standard();

    std::filesystem::path font() const { return packageDir / "fonts/NotoSans-Bold.ttf"; }

    std::filesystem::path packageDir;
    std::filesystem::path dataDir;
    std::filesystem::path sharedDir;
    /// Overrides keys of the package's settings, unless empty.
    std::filesystem::path settingsFile{};
};

}  // namespace brindlecove
