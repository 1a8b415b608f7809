/*
 * A level without any play in it: its buttons pass requests for hints, skips, pages, completion
 * and the menu to the shell. The shell creates the root through `makeLevelRoot` and hands over the
 * host in `getAccess`, which connects the buttons. Paid requests come back through a callback that
 * adds Y or N to a text field, where the tests read them.
 */
#include "contract/level.h"
#include "platform/stage/stage.h"
#include "tests/shell/modules/asking_level/requests.h"

namespace brindlecove {
namespace {

class AskingGame final : public contract::GameClip {
public:
    explicit AskingGame(Clip& clip) : clip_(clip) {}

    // The handlers keep a reference to the host, so it has to outlive them.
    void wire(contract::Host& host) {
        const auto note = [this](bool paid) { clip_["answers"].setText(clip_["answers"].text() + (paid ? "Y" : "N")); };
        const auto button = [this](const char* name, Action action) {
            clip_[name].on(Event::Click, std::move(action));
        };
        button(ask::hint, [&host, note] { host.deductHintPuzzleCoins(note); });
        button(ask::skip, [&host, note] { host.deductSkipPuzzleCoins(note); });
        button(ask::twoHints, [&host, note] {
            host.deductHintPuzzleCoins([&host, note](bool paid) {
                // Asks before noting its own answer. A shell that still held the first request
                // here would lose or mix up the second.
                host.deductHintPuzzleCoins(note);
                note(paid);
            });
        });
        button(ask::walkthrough, [&host] { host.walkthroughFun(ask::level); });
        button(ask::secondVideo, [&host] { host.skippuzzlefun(ask::level, 2); });
        button(ask::pagesThatDoNotExist, [&host] {
            // Just outside the valid levels 1 to 151, and below outside the two videos of level
            // 42.
            for (const int level : {-1, 0, 152}) host.walkthroughFun(level);
            for (const int puzzle : {0, 3}) host.skippuzzlefun(ask::level, puzzle);
        });
        button(ask::completion, [&host] { host.shared_object(ask::level); });
        button(ask::menuInOneSecond, [this, &host] {
            clip_.stage().after(std::chrono::seconds(1), clip_.owner(), [&host] { host.MainMenu(); });
        });
    }

    Clip& clip() override { return clip_; }
    std::string_view currentView() const override { return "main1"; }
    SharedRecord data() const override { return Record::make(); }
    void setPausevar(bool /*paused*/) override {}
    void soundreset() override {}
    // Turning input off puts the level's buttons out of reach while the shell shows a dialog;
    // `resumePlay` brings them back.
    void removel() override { clip_.setInput(false); }
    void resumePlay() override { clip_.setInput(true); }

private:
    Clip& clip_;
};

class AskingLevel final : public contract::LevelRoot {
public:
    explicit AskingLevel(std::shared_ptr<Clip> clip) : clip_(std::move(clip)) {}

    std::shared_ptr<Clip> clip() override { return clip_; }
    contract::GameClip* gameMc() override { return &game_; }
    void getAccess(contract::Host& host, SharedRecord /*options*/, std::string_view /*languge*/) override {
        host.responseFun();
        game_.wire(host);
    }

private:
    std::shared_ptr<Clip> clip_;
    // Built from `*clip_`, so it has to stay declared after that member.
    AskingGame game_{*clip_};
};

}  // namespace
}  // namespace brindlecove

brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::AskingLevel(environment.module.make(environment.stage, "AskingLevel"));
}
