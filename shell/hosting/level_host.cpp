#include "shell/hosting/level_host.h"

namespace brindlecove {

struct LevelHost::Hosted {
    contract::LevelEnvironment environment;
    std::shared_ptr<Module> module;
    contract::Host& bridge;
    SharedRecord obj = Record::make();               ///< the level's options
    std::unique_ptr<contract::LevelRoot> MainRefMc;  ///< the module's root

    // The root's destructor may dispose of more clips, and the code must outlast those too.
    ~Hosted() {
        MainRefMc.reset();
        environment.stage.dispose(std::move(module));
    }
};

LevelHost::~LevelHost() {
    device_.stage.dispatch([this] { unload(); });
}

void LevelHost::host(std::shared_ptr<Module> module, contract::Host& bridge) {
    const contract::LevelEnvironment environment{device_.stage, device_.sound, *module, device_.settings,
                                                 device_.opener};
    hosted_.reset(new Hosted{environment, std::move(module), bridge});
    try {
        auto& makeRoot = hosted_->module->function<decltype(makeLevelRoot)>(contract::makeLevelRootName);
        hosted_->MainRefMc.reset(makeRoot(hosted_->environment));
        if (!game()) throw ModuleError("the level has not the layout of its number");
        screens_["MC1"].add(hosted_->MainRefMc->clip());
        hosted_->obj->set("ycon", true);
        shakeHands();
    } catch (const std::exception& error) {
        unload();
        throw ModuleError(error.what());
    }
}

void LevelHost::shakeHands() {
    const std::string languge = save_.get(key::languge);
    hosted_->MainRefMc->getAccess(hosted_->bridge, hosted_->obj, languge);
    if (view()) view()->clip().showLanguage(languge);
}

contract::GameObject* LevelHost::game() const {
    if (!hosted_ || !hosted_->MainRefMc) return nullptr;
    if (secondLayout()) return hosted_->MainRefMc->gamecontainer();
    return hosted_->MainRefMc->gameMc();
}

contract::GameView* LevelHost::view() const {
    if (!game()) return nullptr;
    return secondLayout() ? hosted_->MainRefMc->gamecontainer()->gameMc() : hosted_->MainRefMc->gameMc();
}

void LevelHost::store() {
    if (game()) ranges_.storeData1(game()->data());
}

void LevelHost::MainMenu() {
    device_.sound.stopAll();
    // Stored once the level is off the stage, since what it was in the middle of is still recorded as it goes.
    const SharedRecord data = game() ? game()->data() : nullptr;
    unload();
    if (data) ranges_.storeData1(data);
    screens_.show(Screen::GameSelection);
}

// The level's own handler is usually still running, so it only leaves the stage here.
void LevelHost::unload() {
    if (!hosted_) return;
    unloading.raise();
    screens_["MC1"].removeChildren();
    device_.stage.dispose(std::move(hosted_));
}

}  // namespace brindlecove
