// The translations in the po folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace brindlecove::bake {

class Catalogue {
public:
    /// Reads KEY.po for every language but English.
    explicit Catalogue(const std::filesystem::path& folder);

    std::optional<std::string> translate(const std::string& language, const std::string& context,
                                         const std::string& english) const;

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> entries_;
};

}  // namespace brindlecove::bake
