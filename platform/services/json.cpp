#include "platform/services/json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace brindlecove {
namespace {

using Json = nlohmann::json;

constexpr int maxDepth = 64;
constexpr double largestExactWhole = 0x1p53;

constexpr std::string_view replacement = "\xef\xbf\xbd";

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

// The parser does not recurse, so this is the only place where depth is a danger. A value that reaches too deep is
// left out of the record that holds it.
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
        try {
            if (!value.is_null()) record->set(key, decode(value, depth + 1));
        } catch (const TooDeep&) {
        }
    }
    return record;
}

/// The length of the UTF-8 sequence at the start, or 0 if it is none: cut short, overlong, a surrogate or too high.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U; };
    const unsigned first = byte(0);
    const auto follows = [&](std::size_t count, unsigned low, unsigned high) {
        if (byte(1) < low || byte(1) > high) return std::size_t{0};
        for (std::size_t at = 2; at <= count; ++at) {
            if (byte(at) < 0x80 || byte(at) > 0xbf) return std::size_t{0};
        }
        return count + 1;
    };
    if (first < 0x80) return 1;
    if (first >= 0xc2 && first <= 0xdf) return follows(1, 0x80, 0xbf);
    if (first == 0xe0) return follows(2, 0xa0, 0xbf);
    if (first == 0xed) return follows(2, 0x80, 0x9f);
    if (first >= 0xe1 && first <= 0xef) return follows(2, 0x80, 0xbf);
    if (first == 0xf0) return follows(3, 0x90, 0xbf);
    if (first >= 0xf1 && first <= 0xf3) return follows(3, 0x80, 0xbf);
    if (first == 0xf4) return follows(3, 0x80, 0x8f);
    return 0;
}

/// The four hex digits of a `\uXXXX` escape at the start, or -1.
int escapedUnit(std::string_view text) {
    unsigned unit = 0;
    if (text.size() < 6 || !text.starts_with("\\u")) return -1;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
    return error == std::errc{} && end == text.data() + 6 ? static_cast<int>(unit) : -1;
}

bool isSurrogate(int unit, int first) {
    return unit >= first && unit < first + 0x400;
}

/// The number at the start, and null in place of one beyond any double.
std::string_view numberAt(std::string_view text, std::string& spelled) {
    const std::size_t length = std::min(text.find_first_not_of("0123456789+-.eE"), text.size());
    spelled.assign(text.substr(0, length));
    char* end = nullptr;
    const double number = std::strtod(spelled.c_str(), &end);
    if (end == spelled.c_str() + length && !std::isfinite(number)) spelled = "null";
    return text.substr(0, length);
}

// A worn save is repaired value by value, so that a flipped bit in a text or a number out of reach costs that value
// alone: invalid UTF-8, control bytes in texts and unpaired surrogates become U+FFFD, and huge numbers become null.
std::string mendValues(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    std::string number;
    bool inText = false;
    while (!text.empty()) {
        std::size_t used = 1;
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte >= 0x80) {
            used = sequenceLength(text);
            mended += used ? text.substr(0, used) : replacement;
            used = std::max<std::size_t>(used, 1);
        } else if (inText && byte < 0x20) {
            mended += replacement;
        } else if (inText && text.starts_with("\\u")) {
            const int unit = escapedUnit(text);
            const bool paired = isSurrogate(unit, 0xd800) && isSurrogate(escapedUnit(text.substr(6)), 0xdc00);
            used = paired ? 12 : unit < 0 ? 2 : 6;
            const bool lone = !paired && (isSurrogate(unit, 0xd800) || isSurrogate(unit, 0xdc00));
            mended += lone ? "\\ufffd" : text.substr(0, used);
        } else if (inText && byte == '\\') {
            used = std::min<std::size_t>(2, text.size());
            mended += text.substr(0, used);
        } else if (!inText && (byte == '-' || std::isdigit(byte))) {
            used = numberAt(text, number).size();
            mended += number;
        } else {
            if (byte == '"') inText = !inText;
            mended += text.front();
        }
        text.remove_prefix(used);
    }
    return mended;
}

}  // namespace

std::string toJson(const Record& record) {
    return encode(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SharedRecord recordFromJson(std::string_view text) {
    const Json json = Json::parse(mendValues(text), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return nullptr;
    return *decode(json, 0).as<SharedRecord>();
}

}  // namespace brindlecove
