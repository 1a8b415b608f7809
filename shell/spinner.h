// The clips that show that something is under way.
#pragma once

#include "platform/stage/clip.h"

namespace brindlecove {

/// Only frame 2 moves, so a hidden spinner does not keep the frame tick awake.
inline void setSpinning(Clip& spinner, bool spinning) {
    spinner.setVisible(spinning);
    spinner.show(spinning ? 2 : 1);
}

}  // namespace brindlecove
