// A dialog through which a level sells help for coins. There is one for hints and one for skips.
#pragma once

#include <functional>

#include "shell/coins/earn_coins_panel.h"

namespace brindlecove {

class PayDialog {
public:
    using Answer = std::function<void(bool paid)>;

    struct Ware {
        int price;
        key::Flag askNoMore;
        std::string_view containerClass;
        std::string_view holder;
        std::string_view dialog;
    };
    static constexpr Ware hint{5, key::dontshow_hintvar, "mcHintPuzzleContainer_mc", "Hmc1", "mcHintPuzzle"};
    static constexpr Ware skip{25, key::dontshow_skipvar, "mcSkipPuzzleContainer_mc", "Smc1", "mcSkipPuzzle"};

    PayDialog(const Ware& ware, Panels& panels, MainSave& save, Wallet& wallet, EarnCoinsPanel& earning)
        : ware_(ware), panels_(panels), save_(save), wallet_(wallet), earning_(earning) {}

    /// Makes the dialog anew, hidden.
    void make();
    /// Replaces any request before it. `answer` is called at most once: never if the player gives up earning coins.
    void request(Answer answer);
    /// Forgets the request unanswered, as the code of its callback is about to be unloaded.
    void drop();

private:
    Clip& dialog() const { return (*container_)[ware_.dialog]; }
    void open();
    void confirm();
    void finish(bool paid);

    const Ware& ware_;
    Panels& panels_;
    MainSave& save_;
    Wallet& wallet_;
    EarnCoinsPanel& earning_;

    Clip* container_ = nullptr;
    Answer pending_;
};

}  // namespace brindlecove
