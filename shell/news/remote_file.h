// The small files through which the maker announces things. Whatever goes wrong with one, it is simply not heard of.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/device.h"
#include "platform/services/xml.h"
#include "platform/stage/stage.h"

namespace brindlecove {

/// The address with the milliseconds since the start appended, so that no cache answers in the server's place.
inline std::string uncached(const Stage& stage, const std::string& address) {
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(stage.now());
    return address.empty() ? "" : address + '?' + std::to_string(sinceStart.count());
}

/// They are a few lines long. A larger one is refused as it arrives, so that it is never held or parsed whole.
inline constexpr std::int64_t announcementBytes = 64 * 1024;

inline void fetchXml(const Device& device, Owner& owner, const std::string& address,
                     std::function<void(const XmlFile&)> read) {
    const auto parse = [read = std::move(read)](const std::string& body) {
        if (const auto file = XmlFile::parse(body)) read(*file);
    };
    device.http.get(owner,
                    {.address = uncached(device.stage, address), .maxBytes = announcementBytes, .onComplete = parse});
}

}  // namespace brindlecove
