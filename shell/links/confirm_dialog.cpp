/*
 * Shows one shared dialog in the wording asked for, and keeps the action in the yes button's
 * handler until that is pressed.
 */
#include "shell/links/confirm_dialog.h"

#include "shell/ask_no_more.h"

namespace brindlecove {

void ConfirmDialog::make() {
    ConfirmMc_ = panels_.getClass("confirmation_mc", "CMc1");
    if (!ConfirmMc_) return;
    (*ConfirmMc_)["No_btn"].on(Event::Click, [this] { close(); });
    close();
}

void ConfirmDialog::ConfirmFun(Wording wording, Action yes) {
    // Without the dialog's module, the press that led here has to do as an answer.
    if (!ConfirmMc_ || (wording == Solution && save_.get(key::dontshow_Confirm))) return yes();

    Clip& dialog = *ConfirmMc_;
    dialog.show(wording);
    dialog.setVisible(true);
    if (wording == Solution) wireAskNoMore(dialog["chk_box"], Event::Click, save_, key::dontshow_Confirm);
    dialog["yes_btn"].on(Event::Click, [this, yes = std::move(yes)] {
        // Closed before the action runs, since closing afterwards would hide a dialog that the
        // action itself had opened.
        close();
        yes();
    });
}

void ConfirmDialog::close() {
    ConfirmMc_->setVisible(false);
    ConfirmMc_->show(Link);
}

}  // namespace brindlecove
