// Bakes the art of one module.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/art/art.h"

namespace brindlecove::bake {

struct Sources {
    std::vector<std::filesystem::path> folders;  ///< the module's own first, the most shared last
    std::filesystem::path po = "po";
    std::filesystem::path cache = ".cache/bake";
    std::string soundSuffix;  ///< appended to the sounds' names; without one no sounds are made
};

/// Throws BakeError, which names the file and the element at fault.
Art bakeArt(const Sources& sources);

}  // namespace brindlecove::bake
