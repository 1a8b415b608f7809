/*
 * Turns a module's bytes into decoded art and, if there is any code, a shared object loaded from
 * an anonymous file in memory. The name is checked and the art decoded before loadCode, so a
 * module that fails there is refused before dlopen can run its initialisers. Clips and sounds come
 * from the art by name, exported functions from the library through symbol.
 */
#include "platform/modules/module.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace brindlecove {

std::shared_ptr<Module> Module::load(std::string_view name, std::string_view bytes) {
    const ModuleFile file = ModuleFile::decode(bytes);
    if (file.name != name) throw ModuleError("the module is " + file.name + ", not " + std::string(name));

    // Owned from here on, so that a throw below runs the destructor, which closes whatever was
    // opened so far.
    std::shared_ptr<Module> module(new Module);
    try {
        module->art_ = std::make_shared<const Art>(Art::decode(file.art));
    } catch (const ArtError& error) {
        throw ModuleError(error.what());
    }
    if (!file.code.empty()) module->loadCode(file.code);
    return module;
}

// The loader knows a library by its path, so the descriptor stays open: were its number reused while this module
// lives, the next load would get this module's code.
void Module::loadCode(std::string_view code) {
    // On failure this is -1; the first write then fails and ends in the throw below.
    descriptor_ = memfd_create("module", MFD_CLOEXEC);
    while (!code.empty()) {
        // A write may take just part of the code, so the rest goes round again.
        const auto written = write(descriptor_, code.data(), code.size());
        if (written <= 0) throw ModuleError("there is no memory for the module's code");
        code.remove_prefix(static_cast<std::size_t>(written));
    }
    library_ = dlopen(("/proc/self/fd/" + std::to_string(descriptor_)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) throw ModuleError(dlerror());
}

Module::~Module() {
    if (library_) dlclose(library_);
    if (descriptor_ >= 0) close(descriptor_);
}

void* Module::symbol(const char* name) const {
    if (void* address = library_ ? dlsym(library_, name) : nullptr) return address;
    throw ModuleError("the module does not export " + std::string(name));
}

std::shared_ptr<Clip> Module::make(Stage& stage, std::string_view className) const {
    return Clip::make(stage, art_, className);
}

void Module::play(Sound& sound, std::string_view name, double volume) const {
    if (const auto found = art_->sounds.find(name); found != art_->sounds.end()) {
        sound.play(name, found->second, volume);
    }
}

}  // namespace brindlecove
