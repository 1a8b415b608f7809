// The shell's parts, each made from those above it and destroyed before them.
#pragma once

#include "platform/device.h"
#include "shell/hosting/completion.h"
#include "shell/hosting/level_host.h"
#include "shell/hosting/pause.h"
#include "shell/language_choice.h"
#include "shell/network_notice.h"
#include "shell/package.h"
#include "shell/panels.h"
#include "shell/saves/main_save.h"
#include "shell/saves/range_files.h"
#include "shell/screens.h"
#include "shell/screens/game_page.h"
#include "shell/screens/level_list.h"
#include "shell/screens/start_up.h"

namespace brindlecove {

struct ShellParts {
    const Device& device;

    MainSave save{device.files};
    RangeFiles ranges{device.files};
    Screens screens{device.stage, loadFromPackage(device, "Shell")};
    Panels panels{device, screens};
    LanguageChoice language{screens, panels, save};
    NetworkNotice networkNotice{screens, device.network};

    LevelHost host{device, screens, save, ranges};
    Pause pause{device, screens, host};
    Completion completion{screens, save, host};

    StartUp startUp{screens, device.files, save, language, panels};
    LevelList levelList{screens, panels, save, completion};
    GamePage gamePage{device, screens, save, ranges, host, language, networkNotice};
};

}  // namespace brindlecove
