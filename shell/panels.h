// The nine panel modules, and the panels that are made from their classes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/modules/module.h"
#include "shell/screens.h"

namespace brindlecove {

class Panels {
public:
    Panels(const Device& device, Screens& screens) : device_(device), screens_(screens) {}

    /// Loads them one after another, passing over any that cannot be loaded.
    void load(Action done) { loadPanelModule(0, std::move(done)); }

    /// Makes a panel in one of the shell's holders, in place of the one before. Null if its module is missing.
    Clip* getClass(std::string_view className, std::string_view holder);

private:
    void loadPanelModule(std::size_t panelNum, Action done);

    const Device& device_;
    Screens& screens_;
    std::vector<std::shared_ptr<Module>> modules_;
    Owner owner_;
};

}  // namespace brindlecove
