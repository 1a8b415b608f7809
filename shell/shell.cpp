#include "shell/shell.h"

#include "shell/hosting/bridge.h"
#include "shell/parts.h"
#include "shell/screens/language_screen.h"
#include "shell/screens/title.h"

namespace brindlecove {

struct Shell::Wiring : ShellParts {
    explicit Wiring(const Device& machine) : ShellParts{machine} { wireScreens(); }

    void wireScreens() {
        screens.onEnter(Screen::Device, [this] { networkNotice.watch(); });
        screens.onEnter(Screen::Preloader, [this] { pause.watchLifecycle(); });
        screens.onEnter(Screen::Title, [this] { enterTitle(screens, save, networkNotice); });
        screens.onEnter(Screen::GameSelection, [this] {
            levelList.enter();
            levelList.chainToNextLevel();
        });
        screens.onEnter(Screen::GamePage, [this] { gamePage.enter(bridge); });
        screens.onEnter(Screen::Lang, [this] { enterLanguageScreen(screens, save, language, networkNotice); });
    }

    Bridge bridge{*this};
};

Shell::Shell(const Device& device) : wiring_(std::make_unique<Wiring>(device)) {
    wiring_->screens.show(Screen::Intro);
}

Shell::~Shell() = default;

Shell::Status Shell::status() const {
    const ShellParts& shell = *wiring_;
    Status status{.screen = std::string(shell.screens.root().label()),
                  .ssst = shell.save.get(key::ssst),
                  .totalCoins = shell.save.get(key::tcoin),
                  .languge = shell.save.get(key::languge)};
    if (auto* view = shell.host.view()) {
        status.level = {std::string(view->currentView()), !view->clip().takesInput(), shell.host.game()->data()};
    }
    return status;
}

}  // namespace brindlecove
