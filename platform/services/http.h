// Fetches from the web without holding up the display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brindlecove {

class Owner;

class Http {
public:
    /// Any handler may be left out. Exactly one of the last two is called, and never from within `get`.
    struct Request {
        /// An empty address fails without touching the network.
        std::string address{};
        /// Refuses plain http. Whatever this says, a redirect never leads from https to http.
        bool requireHttps = false;
        /// For what is known to be small: a larger body fails as soon as it passes this. The general cap holds too.
        std::optional<std::int64_t> maxBytes{};
        /// `total` is 0 while it is unknown.
        std::function<void(std::int64_t loaded, std::int64_t total)> onProgress{};
        std::function<void(const std::string& body)> onComplete{};
        std::function<void(const std::string& reason)> onError{};
    };

    virtual ~Http() = default;

    /// The transfer is given up, and nothing more is heard of it, when the owner goes.
    virtual void get(Owner& owner, Request request) = 0;
};

}  // namespace brindlecove
