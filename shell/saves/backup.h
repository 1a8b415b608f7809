// The copy of the main save on shared storage, which outlives the app. No copy, in either direction, replaces a
// usable save with an unusable one.
#pragma once

#include <filesystem>

#include "platform/services/files.h"
#include "platform/stage/owner.h"
#include "shell/saves/main_save.h"

namespace brindlecove {

class Backup {
public:
    Backup(Files& files, MainSave& save) : files_(files), save_(save) {}

    /// Asks for the storage permission, and brings back the backup if a reinstalled app has no save.
    void UninstallRecover(Action then);
    /// Loads the main save, or the backup in place of an unusable one.
    void CrashRecover(Action then);

    /// Whether shared storage may be used. If not, it asks again, and the player has to repeat the action.
    bool checkPermission();
    bool usable() const { return save_.readUsable(file()) != nullptr; }

    void backUp(Files::Done done);
    /// The backup must be usable. After a success the main save is not written again: it is for the next run.
    void restore(Files::Done done);

private:
    std::filesystem::path file() const;
    /// Copies a usable backup over the main save, and goes on whatever comes of it.
    void recover(Action then);

    Files& files_;
    MainSave& save_;
    bool permitCheck_ = false;  ///< true while the permission is denied
    Owner owner_;
};

}  // namespace brindlecove
