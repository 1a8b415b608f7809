#include "platform/services/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brindlecove {
namespace {

using Json = nlohmann::json;

constexpr int maxDepth = 64;
constexpr double largestExactWhole = 0x1p53;

struct TooDeep : std::exception {};

Json encode(const Value& value);

Json encode(const Record& record) {
    Json object = Json::object();
    for (const auto& [key, value] : record) {
        if (!value.isNothing()) object[key] = encode(value);
    }
    return object;
}

Json encode(const Value& value) {
    if (const auto* truth = value.as<bool>()) return *truth;
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* number = value.as<double>()) {
        const bool whole = std::abs(*number) <= largestExactWhole && std::trunc(*number) == *number;
        return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (const auto* list = value.as<Value::List>()) {
        Json array = Json::array();
        for (const Value& element : *list) array.push_back(encode(element));
        return array;
    }
    const auto* record = value.as<SharedRecord>();
    return record && *record ? encode(**record) : Json();
}

// The parser does not recurse, so this is the only place where depth is a danger.
Value decode(const Json& json, int depth) {
    if (depth > maxDepth) throw TooDeep();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& element : json) list.push_back(decode(element, depth + 1));
        return list;
    }
    if (!json.is_object()) return {};
    SharedRecord record = Record::make();
    for (const auto& [key, value] : json.items()) {
        if (!value.is_null()) record->set(key, decode(value, depth + 1));
    }
    return record;
}

}  // namespace

std::string toJson(const Record& record) {
    return encode(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SharedRecord recordFromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return nullptr;
    try {
        return *decode(json, 0).as<SharedRecord>();
    } catch (const TooDeep&) {
        return nullptr;
    }
}

}  // namespace brindlecove
