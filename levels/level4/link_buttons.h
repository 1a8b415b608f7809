// The buttons on level 4's start and completion screens that open the maker's site or share the game.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level4 {

std::vector<Button> linkButtons();

}  // namespace brindlecove::level4
