// The shell's parts, each made from those above it and destroyed before them.
#pragma once

#include "platform/device.h"
#include "shell/analytics_events.h"
#include "shell/coins/pay_dialog.h"
#include "shell/exit_panel.h"
#include "shell/hosting/completion.h"
#include "shell/hosting/level_host.h"
#include "shell/hosting/pause.h"
#include "shell/language_choice.h"
#include "shell/links/solution_pages.h"
#include "shell/network_notice.h"
#include "shell/news/promotion.h"
#include "shell/news/updates.h"
#include "shell/package.h"
#include "shell/panels.h"
#include "shell/saves/main_save.h"
#include "shell/saves/range_files.h"
#include "shell/screens.h"
#include "shell/screens/backup_screen.h"
#include "shell/screens/game_page.h"
#include "shell/screens/level_list.h"
#include "shell/screens/settings_panel.h"
#include "shell/screens/start_up.h"

namespace brindlecove {

// Wires the shell together by handing each part references to the earlier ones it works with.
// Members are initialised in the order they are declared, whatever order an initialiser suggests,
// so a part has to stay below those it names; moved above one, it would receive a reference to an
// object not yet built. The device comes from outside and must outlive the struct.
struct ShellParts {
    const Device& device;

    MainSave save{device.files};
    Backup backup{device.files, save};
    RangeFiles ranges{device.files};
    // A missing or damaged Shell module throws here and ends the construction, whereas Panels
    // passes over a module that fails.
    Screens screens{device.stage, loadFromPackage(device, "Shell")};
    Panels panels{device, screens};
    LanguageChoice language{screens, panels, save};
    // Its constructor looks up internetPopup at once, so the screens must already be complete.
    NetworkNotice networkNotice{screens, device.network};
    AnalyticsEvents events{device.analytics};

    LevelHost host{device, screens, save, ranges};
    Pause pause{device, screens, host};
    Completion completion{screens, save, host};
    ExitPanel exitPanel{device, screens, host};

    // Links and SolutionPages share this one dialog for their questions.
    ConfirmDialog confirm{panels, save};
    Links links{device, confirm};
    SolutionPages solutions{save, confirm, links};

    // The gift box, the videos, both pay dialogs and the update reward work on this one wallet.
    Wallet wallet{save};
    GiftBox giftBox{device, save, wallet, events};
    RewardedVideos videos{device, wallet};
    EarnCoinsPanel earning{panels, wallet, giftBox, videos, links};
    // The two dialogs are one class, told apart by their first argument.
    PayDialog hintDialog{PayDialog::hint, panels, save, wallet, earning};
    PayDialog skipDialog{PayDialog::skip, panels, save, wallet, earning};

    Promotion promotion{device, screens, save, links, events};
    Updates updates{device, screens, save, wallet, links};

    StartUp startUp{screens, backup, language, panels};
    LevelList levelList{screens, panels, save, completion};
    SettingsPanel settingsPanel{device, screens, save, links};
    BackupScreen backupScreen{screens, device.lifecycle, backup};
    GamePage gamePage{device, screens, save, ranges, host, language, networkNotice};
};

}  // namespace brindlecove
