// The shell as a level sees it: each request goes to the part that serves it.
#pragma once

#include "contract/host.h"
#include "shell/parts.h"

namespace brindlecove {

class Bridge final : public contract::Host {
public:
    explicit Bridge(ShellParts& shell) : shell_(shell) {}

    void responseFun() override { shell_.events.Analytics_Level_Loading(shell_.save.get(key::ssst)); }

    SharedRecord levelRecord(int level) override {
        return level == shell_.save.get(key::ssst) ? shell_.ranges.record() : Record::make();
    }
    void storeData1(SharedRecord record) override { shell_.ranges.storeData1(std::move(record)); }

    bool effectsoundoff() const override { return shell_.save.get(key::effectsoundoff); }
    void mutefun() override { shell_.save.store(key::effectsoundoff, !effectsoundoff()); }

    std::string languge() const override { return shell_.save.get(key::languge); }
    void main_langfun() override { shell_.gamePage.main_langfun(); }

    int totalCoins() const override { return shell_.wallet.totalCoins(); }
    void updateCoins() override { shell_.wallet.updateCoins(); }
    void deductHintPuzzleCoins(PayDialog::Answer answer) override { sell(shell_.hintDialog, std::move(answer)); }
    void deductSkipPuzzleCoins(PayDialog::Answer answer) override { sell(shell_.skipDialog, std::move(answer)); }

    void walkthroughFun(int level) override { shell_.solutions.walkthroughFun(level); }
    void skippuzzlefun(int level, int puzzle) override { shell_.solutions.skippuzzlefun(level, puzzle); }
    void rFun() override { shell_.links.rFun(); }

    void shared_object(int level) override { shell_.completion.shared_object(level); }
    void checkRFun() override {}
    void checkplayed() override { shell_.completion.checkplayed(); }
    void MainMenu() override { shell_.host.MainMenu(); }

private:
    /// A level that has already left may still be in its last handler, and its callback must not be kept.
    void sell(PayDialog& dialog, PayDialog::Answer answer) {
        if (shell_.host.game()) dialog.request(std::move(answer));
    }

    ShellParts& shell_;
};

}  // namespace brindlecove
