// The scene objects of level 4, room by room.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level4 {

std::vector<ObjectRules> objects();

}  // namespace brindlecove::level4
