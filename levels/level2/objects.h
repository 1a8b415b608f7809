// The scene objects of level 2, room by room.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level2 {

std::vector<ObjectRules> objects();

}  // namespace brindlecove::level2
