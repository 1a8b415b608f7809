/*
 * Joins the parts into a running app. Wiring builds them through its base, and its constructor
 * then ties entry steps to screens and listeners to signals. Shell shows the first screen after
 * that, and from there the steps and signals drive the parts. status() only reads from them.
 */
#include "shell/shell.h"

#include "shell/hosting/bridge.h"
#include "shell/parts.h"
#include "shell/screens/help_page.h"
#include "shell/screens/language_screen.h"
#include "shell/screens/title.h"

namespace brindlecove {

// Base and members exist before the constructor's body runs, so the steps may use `bridge` and
// `owner`. On destruction `owner` goes first, then `bridge`, while the parts in the base still
// stand.
struct Shell::Wiring : ShellParts {
    explicit Wiring(const Device& machine) : ShellParts{machine} {
        wireStartUp();
        wireScreens();
        wireSignals();
    }

    void wireStartUp() {
        screens.onEnter(Screen::Analytics, [this] { events.start(device.settings.text("analytics.tracking_id")); });
        screens.onEnter(Screen::Adverts, [this] { videos.a_startFun(); });
        screens.onEnter(Screen::Promote, [this] { promotion.PromoteGame(); });
        screens.onEnter(Screen::Device, [this] { networkNotice.watch(); });
        screens.onEnter(Screen::Preloader, [this] {
            exitPanel.watchBackKey();
            pause.watchLifecycle();
        });
    }

    void wireScreens() {
        screens.onEnter(Screen::Title, [this] {
            confirm.make();
            enterTitle(screens, save, networkNotice);
            promotion.enterTitle();
            updates.load_newgamefun();
        });
        screens.onEnter(Screen::GameSelection, [this] { enterLevelList(); });
        screens.onEnter(Screen::GamePage, [this] { gamePage.enter(bridge); });
        screens.onEnter(Screen::Lang, [this] { enterLanguageScreen(screens, save, language, networkNotice); });
        screens.onEnter(Screen::HelpPage, [this] {
            // Set before enterHelpPage(), which returns to the level list at once if the lesson's
            // panel is missing; the list's entry reads this flag.
            settingsPanel.keepOpen();
            enterHelpPage(screens, panels);
        });
        screens.onEnter(Screen::Backup, [this] {
            settingsPanel.keepOpen();
            backupScreen.enter();
        });
    }

    /// Every level is entered from here, so this also makes the panels that a level may ask for.
    void enterLevelList() {
        levelList.enter();
        // Null if the panel's module is missing. The coin text and the two buttons are then left
        // out, and the rest still runs.
        if (Clip* list = levelList.Titlepanel()) {
            wallet.showIn((*list)["coinTxt"]);
            (*list)["earnbtn"].on(Event::Press, [this] { earning.earnCoins(); });
            (*list)["set_btn1"].on(Event::Press, [this] { settingsPanel.show(); });
        }
        // The completion listener hands this clip to showSocialPages(); it is hidden again on the
        // way back to the list.
        screens["socialPopUps"].setVisible(false);
        settingsPanel.enter();
        updates.offerReward();
        earning.make();
        hintDialog.make();
        skipDialog.make();
        SolutionPages::makePanels(panels);
        // Comes last, since it may leave for the next level at once, and that level may ask for
        // the panels made above.
        levelList.chainToNextLevel();
    }

    void wireSignals() {
        language.picked.listen(owner, [this](std::string_view key) { events.Analytics_Language_Select(key); });
        completion.storeLinkPressed.listen(owner, [this](int number) { links.offerOverlayLink(number); });
        completion.completed.listen(owner, [this](int level) {
            links.showSocialPages(screens["socialPopUps"]);
            events.Analytics_Level_Completed(level);
            backupScreen.AutoBackup();
        });
        // Both dialogs are dropped with the level, and enterLevelList() makes them anew before the
        // next one.
        host.unloading.listen(owner, [this] {
            hintDialog.drop();
            skipDialog.drop();
        });
    }

    Bridge bridge{*this};
    Owner owner;
};

Shell::Shell(const Device& device) : wiring_(std::make_unique<Wiring>(device)) {
    // Only now are the entry steps registered; shown any earlier, the intro would be entered
    // without them.
    wiring_->screens.show(Screen::Intro);
}

// Stands here because `wiring_` can delete its Wiring only where that type is complete.
Shell::~Shell() = default;

Shell::Status Shell::status() const {
    const ShellParts& shell = *wiring_;
    Status status{.screen = std::string(shell.screens.root().label()),
                  .ssst = shell.save.get(key::ssst),
                  .totalCoins = shell.save.get(key::tcoin),
                  .languge = shell.save.get(key::languge)};
    // While no level is hosted, `status.level` keeps its default.
    if (auto* view = shell.host.view()) {
        status.level = {std::string(view->currentView()), !view->clip().takesInput(), shell.host.game()->data()};
    }
    return status;
}

}  // namespace brindlecove
