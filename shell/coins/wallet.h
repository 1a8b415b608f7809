// The coin balance. Every change is saved at once and announced.
#pragma once

#include <algorithm>

#include "platform/services/signal.h"
#include "platform/stage/clip.h"
#include "shell/saves/main_save.h"

namespace brindlecove {

class Wallet {
public:
    explicit Wallet(MainSave& save) : save_(save) {}

    int totalCoins() const { return save_.get(key::tcoin); }
    bool covers(int price) const { return totalCoins() >= price; }

    /// The balance stops at its maximum.
    void add(int coins) { setBalance(totalCoins() + std::min(coins, key::tcoin.most - totalCoins())); }
    /// The balance must cover the price.
    void pay(int price) { setBalance(totalCoins() - price); }
    void updateCoins() { setBalance(totalCoins()); }

    /// Keeps the balance written in a text field, for as long as that field exists.
    void showIn(Clip& field) {
        const auto write = [this, &field] { field.setText(std::to_string(totalCoins())); };
        write();
        changed.listen(field.owner(), write);
    }

    Signal<> changed;

private:
    void setBalance(int coins) {
        save_.store(key::tcoin, coins);
        changed.raise();
    }

    MainSave& save_;
};

}  // namespace brindlecove
