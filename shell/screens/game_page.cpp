/*
 * Brings the current level from the package or the server to the host. enter() opens the level's
 * record, then plays an animation that leads to Llod() for packaged levels, or calls Llod() at
 * once for the others. Both sources end in loadComple(), which hosts the module or, like a failed
 * request, goes to ErrorOnLoading(); the refresh button shown there runs Llod() again.
 */
#include "shell/screens/game_page.h"

#include "shell/package.h"

namespace brindlecove {
namespace {

constexpr auto slowConnection = std::chrono::seconds(25);
constexpr std::string_view levelsOnServer = "brindlecove_assets/assets1/";

}  // namespace

void GamePage::enter(contract::Host& bridge) {
    bridge_ = &bridge;
    languagepanel_1_ = language_.makePanel("langmc1", [this] { Titlecontinuefun15(); });
    if (languagepanel_1_) languagepanel_1_->setVisible(false);
    // Done before any load, so that `ranges_` already stands at this level when its module is
    // hosted.
    ranges_.open(level());

    showFailure(false);
    screens_["refresBtn"].on(Event::Press, [this] { Llod(); });
    screens_["Homebtn"].on(Event::Press, [this] { screens_.show(Screen::GameSelection); });

    const bool packaged = level() <= lastPackagedLevel;
    Clip& animation = screens_["LoaderBar1"];
    animation.setVisible(packaged);
    screens_["LoaderBar"].setVisible(false);
    if (packaged) {
        animation.onFrame(lastFrame, [this] { Llod(); });
        animation.playFrom(2);
    } else {
        // Started once per visit and not again by a retry; loadComple() and ErrorOnLoading() end
        // it.
        device_.stage.after(slowConnection, drive_, [this] { screens_["weak"].setVisible(true); });
        Llod();
    }
}

void GamePage::Llod() {
    showFailure(false);
    if (level() > lastPackagedLevel) return download();
    loadComple([this] { return loadFromPackage(device_, levelName(level())); });
}

void GamePage::download() {
    const std::string name = levelName(level());
    // Holds its own copy of the name, because it runs after download() has returned. What it
    // throws is caught in loadComple(), which calls it.
    const auto verified = [this, name](const std::string& body) {
        const auto bytes = device_.signatures.verify(name, body);
        if (!bytes) throw ModuleError("the signature of " + name + " does not hold");
        return Module::load(name, *bytes);
    };
    progressListener(0, 0);
    // Owned by the visit, so the request ends when the player leaves the page.
    device_.http.get(
        screens_.visit(),
        {.address = joinAddress(device_.settings.text("servers.levels"),
                                std::string(levelsOnServer) + name + std::string(moduleExtension)),
         .requireHttps = true,
         .onProgress = [this](std::int64_t loaded, std::int64_t total) { progressListener(loaded, total); },
         .onComplete = [this, verified](const std::string& body) { loadComple([&] { return verified(body); }); },
         .onError = [this](const std::string&) { ErrorOnLoading(); }});
}

void GamePage::progressListener(std::int64_t loaded, std::int64_t total) {
    // While the size is unknown the bar stays empty.
    const int percent = total > 0 ? static_cast<int>(std::min<std::int64_t>(loaded * 100 / total, 100)) : 0;
    Clip& bar = screens_["LoaderBar"];
    // Frames count from 1, so 0 percent shows frame 1 under the text 0%; 512 of 2048 bytes gives
    // frame 25.
    bar.show(std::max(percent, 1));
    bar["percent"].setText(std::to_string(percent) + '%');
    bar.setVisible(percent < 100);
}

void GamePage::loadComple(const std::function<std::shared_ptr<Module>()>& fetch) {
    drive_.cancel();
    try {
        // fetch() is called inside the try, so a ModuleError from fetching and one from hosting
        // end the same way.
        host_.host(fetch(), *bridge_);
    } catch (const ModuleError&) {
        return ErrorOnLoading();
    }
    for (const char* done : {"LoaderBar", "LoaderBar1", "loadTxt"}) screens_[done].setVisible(false);
}

void GamePage::ErrorOnLoading() {
    // Needed here too, since a failed request does not pass through loadComple().
    drive_.cancel();
    // The bar stays where the failed try left it; the next try starts it again.
    showFailure(true);
}

void GamePage::showFailure(bool failed) {
    for (const char* name : {"txtInfo1", "refresBtn", "Homebtn"}) screens_[name].setVisible(failed);
    screens_["loadTxt"].setVisible(!failed);
}

void GamePage::main_langfun() {
    // Without a panel nothing may be hidden, as only its confirmation brings the level back into
    // view.
    if (!languagepanel_1_) return;
    device_.sound.stopAll();
    if (auto* view = host_.view()) view->clip().setVisible(false);
    languagepanel_1_->setVisible(true);
}

void GamePage::Titlecontinuefun15() {
    languagepanel_1_->setVisible(false);
    if (auto* view = host_.view()) view->clip().setVisible(true);
    host_.shakeHands();
    notice_.hide();
}

}  // namespace brindlecove
