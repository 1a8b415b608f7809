// The least that a level can be, in the layout of its number LEVEL. It shows what the shell does to it.
#include <cstdlib>

#include "contract/level.h"
#include "platform/stage/stage.h"
#include "platform/stage/tween.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

/// Tells the tests that code of this module has run, and when it has been unloaded.
const struct Presence {
    // Runs while the module is being loaded, before any of its functions is called. The
    // environment belongs to the process, so the value written by the destructor can still be read
    // once the module is gone.
    Presence() { setenv("SMALL_LEVEL", "loaded", 1); }
    ~Presence() { setenv("SMALL_LEVEL", "unloaded", 1); }
} presence;

// Implements the calls that both layouts share. Each call adds its name and a space to the clip's
// `calls` field, so the field shows their order.
template <class Interface>
class Logic : public Interface {
public:
    explicit Logic(Clip& clip) : clip_(clip) {}

    SharedRecord data() const override { return record; }
    void setPausevar(bool paused) override { note(paused ? "pause" : "unpause"); }
    void soundreset() override { note("soundreset"); }
    void removel() override { note("removel"); }
    void resumePlay() override { note("resume"); }

    SharedRecord record;

protected:
    void note(const std::string& call) { clip_["calls"].setText(clip_["calls"].text() + call + ' '); }

    Clip& clip_;
};

class FirstLayout final : public Logic<contract::GameClip> {
public:
    using Logic::Logic;
    Clip& clip() override { return clip_; }
    std::string_view currentView() const override { return clip_.label(); }
};

class SecondLayout final : public Logic<contract::GameContainer> {
public:
    using Logic::Logic;
    contract::GameView* gameMc() override { return &view_; }

private:
    // Works on the same clip as the container, so calls to the view and to the container end up in
    // one list.
    FirstLayout view_{clip_};
};

class SmallLevel final : public contract::LevelRoot {
public:
    explicit SmallLevel(std::shared_ptr<Clip> clip) : clip_(std::move(clip)) {
        // Starts at 0 again only if the module was really unloaded in between.
        static int loads = 0;
        (*clip_)["loads"].setText(std::to_string(++loads));
    }

    std::shared_ptr<Clip> clip() override { return clip_; }
    // LEVEL is fixed when the module is built, and exactly one of the two layouts is offered: the
    // game clip up to 101, the container from 102 on.
    contract::GameClip* gameMc() override { return LEVEL <= 101 ? &first_ : nullptr; }
    contract::GameContainer* gamecontainer() override { return LEVEL <= 101 ? nullptr : &second_; }

    void getAccess(contract::Host& host, SharedRecord /*options*/, std::string_view /*languge*/) override {
        host.responseFun();
        // Both layouts point to one record, so the plays counted through `first_` are also seen
        // through `second_`.
        first_.record = second_.record = host.levelRecord(LEVEL);
        Clip& view = *clip_;
        view["toStart"].on(Event::Click, [&] { view.show("start"); });
        view["toPlay"].on(Event::Click, [&] {
            first_.record->set("plays", first_.record->get("plays").toInt(0, 99, 0) + 1);
            view.show("main1");
        });
        view["toEnd"].on(Event::Click, [&] {
            view.show("cong");
            host.shared_object(LEVEL);
        });
        // Leaves things running, and goes on running itself after the call.
        view["toMenu"].on(Event::Click, [&] {
            // Must be cancelled when the level goes, because its code is then no longer in memory.
            // If it ever fires, the test process aborts.
            view.stage().every(10ms, owner_, [] { std::abort(); });
            tween(view, {.scale = 2, .time = 20ms}, owner_, [] { std::abort(); });
            host.MainMenu();
            // Still uses the clip, so `MainMenu` must not destroy the level before this handler
            // has returned.
            view.stage().after(10ms, view.owner(), [] { std::abort(); });
        });
    }

private:
    std::shared_ptr<Clip> clip_;
    FirstLayout first_{*clip_};
    SecondLayout second_{*clip_};
    // Declared last and so destroyed first, while the clip and both layouts still exist.
    Owner owner_;
};

}  // namespace
}  // namespace brindlecove

brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::SmallLevel(environment.module.make(environment.stage, "SmallLevel"));
}
