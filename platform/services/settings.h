// The values of the package's settings.toml, by dotted key: `text("servers.levels")`. That file alone says which
// keys there are and of what type; asking for any other throws std::logic_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brindlecove {

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, std::string, std::vector<std::string>>;

    /// This and `overrideFrom` throw std::runtime_error with one line that names the file and the fault.
    explicit Settings(const std::filesystem::path& file);

    /// Takes over the keys that this file sets.
    void overrideFrom(const std::filesystem::path& file);

    bool flag(std::string_view key) const;
    std::int64_t number(std::string_view key) const;
    const std::string& text(std::string_view key) const;
    const std::vector<std::string>& texts(std::string_view key) const;

private:
    template <class T>
    const T& get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace brindlecove
