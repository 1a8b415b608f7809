/*
 * Holds one request in `pending_` until it is paid, refused or dropped. `open` runs for a new
 * request and again once coins have been earned, so it decides afresh each time whether to pay
 * without asking, to ask, or to show that the coins fall short.
 */
#include "shell/coins/pay_dialog.h"

#include <utility>

#include "shell/ask_no_more.h"

namespace brindlecove {
namespace {

enum DialogFrame : std::uint8_t { Ask = 1, NotEnough };

}  // namespace

void PayDialog::make() {
    container_ = panels_.getClass(ware_.containerClass, ware_.holder);
    if (!container_) return;
    container_->setVisible(false);
    dialog()["btnConfirm"].on(Event::Press, [this] { confirm(); });
    dialog()["btnClose"].on(Event::Press, [this] { finish(false); });
    wireAskNoMore(dialog()["chk_box"], Event::Press, save_, ware_.askNoMore);
    wallet_.showIn(dialog()["txtCoins"]);
}

void PayDialog::request(Answer answer) {
    if (!answer) return;
    if (!container_) return answer(false);
    pending_ = std::move(answer);
    open();
}

void PayDialog::drop() {
    if (std::exchange(pending_, nullptr)) container_->setVisible(false);
}

void PayDialog::open() {
    // A drop while coins were being earned leaves nothing to ask for, so the late callback ends
    // here.
    if (!pending_) return;
    const bool affordable = wallet_.covers(ware_.price);
    if (affordable && save_.get(ware_.askNoMore)) return finish(true);
    dialog().show(affordable ? Ask : NotEnough);
    container_->setVisible(true);
}

void PayDialog::confirm() {
    // The other dialog may have taken coins since this one asked.
    if (dialog().shows(Ask) && wallet_.covers(ware_.price)) return finish(true);
    container_->setVisible(false);
    earning_.earnCoinsFor(ware_.price, [this] { open(); });
}

void PayDialog::finish(bool paid) {
    // Taken out first: the level may well ask again from inside its answer.
    const Answer answer = std::exchange(pending_, nullptr);
    container_->setVisible(false);
    // Paid before the answer, so the level already sees the lower balance: 30 coins less 25 for a
    // skip leave 5.
    if (paid) wallet_.pay(ware_.price);
    answer(paid);
}

}  // namespace brindlecove
