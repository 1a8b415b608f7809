// Writes out `b:repeat` and `b:faces`, so that the rest of the baker never meets them.
#pragma once

#include "tools/bake/svg.h"

namespace brindlecove::bake {

void expandShorthand(Element element);

}  // namespace brindlecove::bake
