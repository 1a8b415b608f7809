/*
 * Reads TOML files into one flat map from dotted keys to typed values. A file is read whole,
 * parsed and walked table by table, and what is not a table is converted and handed to the map.
 * The constructor fills the map and so fixes the keys and their types; overrideFrom can then only
 * replace values. The accessors share one lookup that checks the type.
 */
#include "platform/services/settings.h"

#include <toml++/toml.h>

#include <array>
#include <stdexcept>

#include "platform/services/whole_file.h"

namespace brindlecove {
namespace {

using Visitor = std::function<void(const std::string& key, const toml::node& node)>;

// In the order of `Settings::Value`.
constexpr std::array typeNames{"true or false", "a whole number", "a text", "a list of texts"};

[[noreturn]] void fail(const toml::source_region& where, std::string_view fault) {
    throw std::runtime_error((*where.path + ":" + std::to_string(where.begin.line) + ": ").append(fault));
}

toml::table parseFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = readWholeFile(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot read the settings file");
    try {
        // The path given here ends up in the source regions that fail reads; without it where.path
        // would be null.
        return toml::parse(*text, file.string());
    } catch (const toml::parse_error& error) {
        fail(error.source(), error.description());
    }
}

// A value levels inside the table servers is visited as "servers.levels". An empty table visits
// nothing.
void forEachKey(const toml::table& table, const std::string& prefix, const Visitor& visit) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* inner = node.as_table()) {
            forEachKey(*inner, key + ".", visit);
        } else {
            visit(key, node);
        }
    }
}

// Gives nothing for a fraction, a date or a list with anything but texts in it. An empty list
// passes as an empty list of texts.
std::optional<Settings::Value> toValue(const toml::node& node) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    if (!node.is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const toml::node& element : *node.as_array()) {
        if (!element.is_string()) return std::nullopt;
        texts.push_back(element.as_string()->get());
    }
    return texts;
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) {
    forEachKey(parseFile(file), "", [this](const std::string& key, const toml::node& node) {
        std::optional<Value> value = toValue(node);
        if (!value) fail(node.source(), key + " is of a type that no setting can have");
        values_.emplace(key, std::move(*value));
    });
}

void Settings::overrideFrom(const std::filesystem::path& file) {
    forEachKey(parseFile(file), "", [this](const std::string& key, const toml::node& node) {
        const auto known = values_.find(key);
        if (known == values_.end()) fail(node.source(), "there is no setting " + key);
        // For a whole number the index is 1, which gives both the type to match and the words for
        // the message.
        const std::size_t type = known->second.index();
        std::optional<Value> value = toValue(node);
        if (!value || value->index() != type) fail(node.source(), key + " must be " + typeNames.at(type));
        known->second = std::move(*value);
    });
}

// A missing key and a wrong type both leave a null pointer and end in the same exception. The
// reference points into the map, so a later overrideFrom changes what it shows.
template <class T>
const T& Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) throw std::logic_error("settings.toml has no " + std::string(key) + " of the type asked for");
    return *value;
}

bool Settings::flag(std::string_view key) const {
    return get<bool>(key);
}

std::int64_t Settings::number(std::string_view key) const {
    return get<std::int64_t>(key);
}

const std::string& Settings::text(std::string_view key) const {
    return get<std::string>(key);
}

const std::vector<std::string>& Settings::texts(std::string_view key) const {
    return get<std::vector<std::string>>(key);
}

}  // namespace brindlecove
