/*
 * Runs backups and restores, and turns their outcome into what the player sees. Both check the
 * permission first and end in a callback that stops the spinner. Where a finished backup shows
 * depends on what is open at that moment.
 */
#include "shell/screens/backup_screen.h"

#include "shell/spinner.h"

namespace brindlecove {

BackupScreen::BackupScreen(Screens& screens, Lifecycle& lifecycle, Backup& backup)
    : screens_(screens), backup_(backup), pros_(screens["pros"]), exitPanel_(screens["exit_panel"]) {
    exitPanel_["BK_NOW"].on(Event::Click, [this] { BackUpMainStorage(true); });
    screens["RS_POP.RS_CLOSE"].on(Event::Click, [&lifecycle] { lifecycle.quit(); });
}

void BackupScreen::enter() {
    screens_["BKS"].on(Event::Press, [this] { BackUpMainStorage(true); });
    screens_["RS"].on(Event::Press, [this] { RestoreBackUpMainStorage(); });
    screens_["ret"].on(Event::Press, [this] { screens_.show(Screen::GameSelection); });
    screens_["nofile.btnClose"].on(Event::Press, [this] { screens_["nofile"].setVisible(false); });
}

void BackupScreen::AutoBackup() {
    // The screen is looked at when the wait ends, so progress shows only if the player is on the
    // Backup screen by then.
    screens_.stage().after(std::chrono::milliseconds(150), owner_,
                           [this] { BackUpMainStorage(screens_.current() == Screen::Backup); });
}

void BackupScreen::BackUpMainStorage(bool showProgress) {
    // Clears the mark of an earlier backup, which would otherwise seem to speak for this one.
    exitPanel_["BK_NOW_COMP"].setVisible(false);
    if (!backup_.checkPermission()) return;
    if (showProgress) setSpinning(pros_, true);
    backup_.backUp([this](bool succeeded) {
        setSpinning(pros_, false);
        if (succeeded) MainStorage_COPIED();
    });
}

void BackupScreen::MainStorage_COPIED() {
    // The exit panel goes before the screen. With neither it nor the Backup screen open, the
    // backup ends without a sign.
    if (exitPanel_.visible()) {
        exitPanel_["BK_NOW_COMP"].setVisible(true);
    } else if (screens_.current() == Screen::Backup) {
        screens_.show(Screen::GameSelection);
    }
}

void BackupScreen::RestoreBackUpMainStorage() {
    if (!backup_.checkPermission()) return;
    if (!backup_.usable()) return screens_["nofile"].setVisible(true);
    setSpinning(pros_, true);
    backup_.restore([this](bool succeeded) {
        setSpinning(pros_, false);
        // A failure leaves the player on the current screen, with no popup.
        if (!succeeded) return;
        screens_.show(Screen::GameSelection);
        screens_["RS_POP"].setVisible(true);
    });
}

}  // namespace brindlecove
