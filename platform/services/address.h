// Building addresses, and opening them outside the game.
#pragma once

#include <string>
#include <string_view>

namespace brindlecove {

/// Makes UTF-8 text fit to be a value in an address's query.
std::string percentEncode(std::string_view text);

/// `path` on `server`, with one slash between them. No server gives no address, which `Http` fails at once.
std::string joinAddress(std::string_view server, std::string_view path);

/// Whether this is a web, mail or store address. Some come from the network, and must not open a local file.
bool isSafeToOpen(std::string_view address);

/// Hands addresses to the browser, the mail app or the store.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Ignores an address that is not safe to open.
    virtual void open(const std::string& address) = 0;
};

}  // namespace brindlecove
