/*
 * Copies the main save to shared storage and back, each step going on in the callback of the one
 * before. UninstallRecover has to run before CrashRecover: it looks for a missing save file, and
 * load() creates an empty one, after which the app would no longer pass for reinstalled.
 */
#include "shell/saves/backup.h"

#include "platform/services/lifecycle.h"

namespace brindlecove {

std::filesystem::path Backup::file() const {
    return files_.sharedDir() / "Android/data" / appId / save_.file().filename();
}

void Backup::UninstallRecover(Action then) {
    files_.requestPermission(owner_, [this, then = std::move(then)](bool granted) {
        permitCheck_ = !granted;
        if (files_.exists(save_.file())) return then();
        recover(then);
    });
}

void Backup::CrashRecover(Action then) {
    if (save_.load() != MainSave::Found::Unusable) return then();
    recover([this, then = std::move(then)] {
        // Reads what the copy brought. If nothing was copied, it finds the same unusable save, and
        // the start goes on regardless.
        save_.load();
        then();
    });
}

void Backup::recover(Action then) {
    if (permitCheck_ || !usable()) return then();
    files_.copy(owner_, file(), save_.file(), [then = std::move(then)](bool) { then(); });
}

bool Backup::checkPermission() {
    if (permitCheck_) files_.requestPermission(owner_, [this](bool granted) { permitCheck_ = !granted; });
    return !permitCheck_;
}

void Backup::backUp(Files::Done done) {
    // Refused just when the backup is usable and the save is not; without a usable backup there is
    // nothing to lose.
    if (usable() && !save_.readUsable(save_.file())) return done(false);
    files_.copy(owner_, save_.file(), file(), std::move(done));
}

void Backup::restore(Files::Done done) {
    // From now on already, as a write during the copy could land on top of it.
    save_.holdWrites(true);
    files_.copy(owner_, file(), save_.file(), [this, done = std::move(done)](bool succeeded) {
        if (!succeeded) save_.holdWrites(false);
        done(succeeded);
    });
}

}  // namespace brindlecove
