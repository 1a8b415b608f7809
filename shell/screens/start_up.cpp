/*
 * Chains the opening screens through their entry steps, each moving on from a callback, a timer or
 * the end of a clip. The five timed screens take 5.2 seconds together.
 */
#include "shell/screens/start_up.h"

#include <array>

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

struct Wait {
    Screen on;
    Duration time;
    Screen next;
};

constexpr std::array<Wait, 5> waits{{
    {Screen::StoreLink, 1200ms, Screen::Analytics},
    {Screen::Analytics, 1200ms, Screen::Adverts},
    {Screen::Adverts, 1000ms, Screen::Promote},
    {Screen::Promote, 1200ms, Screen::Device},
    {Screen::Device, 600ms, Screen::Preloader},
}};

}  // namespace

StartUp::StartUp(Screens& screens, Backup& backup, LanguageChoice& language, Panels& panels) : screens_(screens) {
    // The intro waits until UninstallRecover() calls back.
    screens.onEnter(Screen::Intro, [this, &backup] { backup.UninstallRecover([this] { playIntro(); }); });
    screens.onEnter(Screen::Declaration, [&] {
        // The language is applied inside the callback, so not before CrashRecover() is through.
        backup.CrashRecover([&] {
            language.apply();
            screens.show(Screen::StoreLink);
        });
    });
    for (const Wait& wait : waits) {
        // `wait` refers into the constant table, so it still holds when the step and its timer
        // run.
        screens.onEnter(wait.on, [this, &wait] {
            screens_.stage().after(wait.time, screens_.visit(), [this, &wait] { screens_.show(wait.next); });
        });
    }
    screens.onEnter(Screen::Preloader, [this, &panels] { panels.load([this] { screens_.show(Screen::Title); }); });
}

void StartUp::playIntro() {
    Clip& intro = screens_["Vonk"];
    intro.onFrame(lastFrame, [this] { screens_.show(Screen::Declaration); });
    intro.playFrom(2);
}

}  // namespace brindlecove
