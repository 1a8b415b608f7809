// The scene objects of level 3, room by room.
#pragma once

#include "level_framework/level_rules.h"

namespace brindlecove::level3 {

std::vector<ObjectRules> objects();

}  // namespace brindlecove::level3
