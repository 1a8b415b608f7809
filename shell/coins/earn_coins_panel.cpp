/*
 * Shows a panel for earning coins, and can wait there until the wallet covers a price. `visit_`
 * owns that wait, so closing or reopening the panel ends it; if the panel could not be made,
 * opening it does nothing.
 */
#include "shell/coins/earn_coins_panel.h"

namespace brindlecove {

void EarnCoinsPanel::make() {
    mcEarnCoins_ = panels_.getClass("earncoin_panel_mc", "earnmc1");
    if (!mcEarnCoins_) return;
    close();

    Clip& panel = *mcEarnCoins_;
    panel["btnClose"].on(Event::Press, [this] {
        close();
        wallet_.updateCoins();
    });
    panel["btnGetPromoCode"].on(Event::Press, [this] { links_.open(links_.page("promo_code")); });
    wallet_.showIn(panel["txtCoins"]);
    gift_.attach(panel);
    videos_.attach(panel);
}

void EarnCoinsPanel::earnCoins() {
    if (!mcEarnCoins_) return;
    visit_.cancel();
    mcEarnCoins_->setVisible(true);
    gift_.panelShown();
    wallet_.updateCoins();
}

void EarnCoinsPanel::earnCoinsFor(int price, Action then) {
    if (!mcEarnCoins_) return;
    // Comes before the listener is added, because it cancels `visit_` and would take the new wait
    // with it.
    earnCoins();
    const auto checkYouHaveEnoughCoins = [this, price, then = std::move(then)] {
        if (!wallet_.covers(price)) return;
        close();
        then();
    };
    wallet_.changed.listen(visit_, checkYouHaveEnoughCoins);
    // A gift that was opening may have arrived since the player was told that coins are short.
    checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::close() {
    visit_.cancel();
    mcEarnCoins_->setVisible(false);
    gift_.panelHidden();
}

}  // namespace brindlecove
