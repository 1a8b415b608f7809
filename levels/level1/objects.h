// The scene objects of level 1, room by room.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level1 {

std::vector<ObjectRules> objects();

}  // namespace brindlecove::level1
