// The modules that come with the game.
#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/modules/module.h"

namespace brindlecove {

/// Throws ModuleError if it is missing or damaged.
inline std::shared_ptr<Module> loadFromPackage(const Device& device, const std::string& name) {
    const auto file = device.packageDir / "modules" / (name + std::string(moduleExtension));
    const auto bytes = device.files.read(file);
    if (!bytes) throw ModuleError("cannot read " + file.string());
    return Module::load(name, *bytes);
}

}  // namespace brindlecove
