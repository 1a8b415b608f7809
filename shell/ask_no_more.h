// The box that a player ticks to be spared a dialog from then on.
#pragma once

#include "platform/stage/clip.h"
#include "shell/saves/main_save.h"

namespace brindlecove {

/// Shows the flag in the box, and saves it at every tick, whichever answer follows.
inline void wireAskNoMore(Clip& box, Event event, MainSave& save, key::Flag flag) {
    const auto showFlag = [&box, &save, flag] { box.show(save.get(flag) ? 2 : 1); };
    showFlag();
    box.on(event, [&save, flag, showFlag] {
        save.store(flag, !save.get(flag));
        showFlag();
    });
}

}  // namespace brindlecove
