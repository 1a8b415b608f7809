// Shows an artist views and classes as the game will paint them, baking only what is asked for.
#pragma once

#include "tools/bake/bake.h"

namespace brindlecove::bake {

struct Sheet {
    std::vector<std::string> shots;  ///< each "VIEW" or "CLASS", then any number of ",NAME=FRAME"
    std::string language = "english";
    bool outlineHits = false;
    std::filesystem::path font;
    std::filesystem::path out;
};

void look(const Sources& sources, const Sheet& sheet);

}  // namespace brindlecove::bake
