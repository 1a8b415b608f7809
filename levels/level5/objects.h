// The scene objects of level 5, room by room.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level5 {

std::vector<ObjectRules> objects();

}  // namespace brindlecove::level5
