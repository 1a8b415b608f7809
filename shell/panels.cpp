#include "shell/panels.h"

#include <array>

#include "shell/package.h"

namespace brindlecove {
namespace {

constexpr std::array arrPanelUrl{"TITLE_panel", "EARNCOIN_panel",  "TUTORIAL_panel", "WALK_panel",   "LANGUAGE_panel",
                                 "SKIP_panel",  "VIDEOHINT_panel", "HINT_panel",     "CONFIRM_panel"};

}  // namespace

void Panels::loadPanelModule(std::size_t panelNum, Action done) {
    if (panelNum == arrPanelUrl.size()) return done();
    // Each is an event of its own, so that the window stays alive in between.
    device_.stage.after(std::chrono::milliseconds(1), owner_, [this, panelNum, done = std::move(done)] {
        try {
            modules_.push_back(loadFromPackage(device_, arrPanelUrl.at(panelNum)));
        } catch (const ModuleError&) {
            // The screens do without its panel.
        }
        loadPanelModule(panelNum + 1, done);
    });
}

Clip* Panels::getClass(std::string_view className, std::string_view holder) {
    Clip& place = screens_[holder];
    place.removeChildren();
    for (const auto& module : modules_) {
        if (module->has(className)) return &place.add(module->make(device_.stage, className));
    }
    return nullptr;
}

}  // namespace brindlecove
