/*
 * Encodes, joins and checks addresses by plain text operations, without parsing them.
 */
#include "platform/services/address.h"

#include <algorithm>
#include <array>

namespace brindlecove {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Bytes above 127 may be negative as `char` and would give a wrong index. As unsigned
        // bytes, the two of "é" become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string joinAddress(std::string_view server, std::string_view path) {
    if (server.empty()) return {};
    // Removes at most one slash from each side, so any further ones remain.
    if (server.ends_with('/')) server.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return std::string(server).append("/").append(path);
}

bool isSafeToOpen(std::string_view address) {
    constexpr std::array schemes{"https://", "http://", "mailto:", "market://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

}  // namespace brindlecove
