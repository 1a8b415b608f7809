// A loaded module: its classes and sounds by name. Destroying it unloads its code.
//
// Whatever its code made must be gone by then: remove its clips and hand the module to `Stage::dispose` last.
#pragma once

#include <memory>
#include <string_view>

#include "platform/modules/module_file.h"
#include "platform/sound.h"
#include "platform/stage/clip.h"

namespace brindlecove {

class Module {
public:
    /// Throws ModuleError, with none of its code run, if the bytes are damaged, are another module's or were built
    /// for another interface. Bytes from outside the package must have had their signature checked first.
    static std::shared_ptr<Module> load(std::string_view name, std::string_view bytes);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    bool has(std::string_view className) const { return art_->classes.contains(className); }
    std::shared_ptr<Clip> make(Stage& stage, std::string_view className) const;
    /// A name without a sound plays nothing.
    void play(Sound& sound, std::string_view name, double volume) const;

    /// A function that its code exports; throws ModuleError if there is none.
    template <class Function>
    Function& function(const char* name) const {
        return *reinterpret_cast<Function*>(symbol(name));
    }

    const std::shared_ptr<const Art>& art() const { return art_; }

private:
    Module() = default;
    void loadCode(std::string_view code);
    void* symbol(const char* name) const;

    std::shared_ptr<const Art> art_;
    int descriptor_ = -1;
    void* library_ = nullptr;
};

}  // namespace brindlecove
