// Signatures of downloaded modules.
//
// A signed module is the module's bytes and then 64 more: an Ed25519 signature over its name ("Game6", with no
// folder or extension) and those bytes. The name keeps one signed module from being served in place of another.
// Keys are written in hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brindlecove {

struct SigningKeys {
    std::string publicKey;
    std::string secretKey;
};

SigningKeys makeSigningKeys();

/// The bytes with their signature. Throws std::invalid_argument when the key is malformed.
std::string signModule(std::string_view name, std::string_view bytes, std::string_view secretKey);

/// Tells modules that the maker signed from all others.
class SignatureCheck {
public:
    /// With an empty key nothing passes. Throws std::invalid_argument when the key is malformed.
    explicit SignatureCheck(std::string_view publicKey);

    /// The module's bytes without the signature, or nothing when it does not hold.
    std::optional<std::string> verify(std::string_view name, std::string_view signedBytes) const;

private:
    std::string publicKey_;
};

}  // namespace brindlecove
