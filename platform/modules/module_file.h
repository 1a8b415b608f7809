// The layout of NAME.mod: one file with a module's code, art and sounds.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlecove {

struct ModuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Raise it with every change to the art format, or to what modules use of platform/ and contract/.
inline constexpr std::uint32_t moduleInterfaceVersion = 2;
inline constexpr std::string_view moduleExtension = ".mod";

struct ModuleFile {
    std::uint32_t interfaceVersion = moduleInterfaceVersion;
    std::string name;
    std::string code;  ///< a shared object; empty for a module of art alone
    std::string art;

    std::string encode() const;
    /// Throws ModuleError if the bytes are no module file, or one for another interface.
    static ModuleFile decode(std::string_view bytes);
};

}  // namespace brindlecove
