// The screen "Backup", and what the player sees of a backup wherever it is started.
#pragma once

#include "platform/services/lifecycle.h"
#include "shell/saves/backup.h"
#include "shell/screens.h"

namespace brindlecove {

class BackupScreen {
public:
    BackupScreen(Screens& screens, Lifecycle& lifecycle, Backup& backup);

    void enter();
    /// Backs up shortly after a completion, without showing it.
    void AutoBackup();

private:
    void BackUpMainStorage(bool showProgress);
    void MainStorage_COPIED();
    void RestoreBackUpMainStorage();

    Screens& screens_;
    Backup& backup_;
    Clip& pros_;  ///< "progress": shown while a copy runs
    Clip& exitPanel_;
    Owner owner_;
};

}  // namespace brindlecove
