/*
 * Makes key pairs, signs modules and checks them with libsodium. Signing and checking build the
 * same message from name and bytes, so a signature holds only for the name it was made with. Keys
 * are passed in as hexadecimal and turned into raw bytes before use. Key making, signing and the
 * constructor start libsodium first; verify relies on the constructor having done so.
 */
#include "platform/services/signature.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace brindlecove {
namespace {

// sodium_init gives 1 when it has already run, so repeated calls are fine and only a negative
// result is a failure.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toHex(std::span<const unsigned char> key) {
    std::string hex(key.size() * 2, '\0');
    // Also writes a closing zero byte, which lands on the string's own terminator; hence the size
    // plus one.
    sodium_bin2hex(hex.data(), hex.size() + 1, key.data(), key.size());
    return hex;
}

std::string keyFromHex(std::string_view hex, std::size_t size, const std::string& what) {
    std::string key(size, '\0');
    std::size_t length = 0;
    const int status = sodium_hex2bin(reinterpret_cast<unsigned char*>(key.data()), size, hex.data(), hex.size(),
                                      " \r\n", &length, nullptr);
    // Spaces and line ends are skipped, so a key read with its final newline passes. Too few pairs
    // of digits show only in length.
    if (status != 0 || length != size) {
        throw std::invalid_argument(what + " must be " + std::to_string(size * 2) + " hexadecimal digits");
    }
    return key;
}

// No name holds a zero byte, so none can borrow from the bytes after it.
std::string signedMessage(std::string_view name, std::string_view bytes) {
    return std::string(name).append(1, '\0').append(bytes);
}

}  // namespace

SigningKeys makeSigningKeys() {
    startSodium();
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {toHex(publicKey), toHex(secretKey)};
}

std::string signModule(std::string_view name, std::string_view bytes, std::string_view secretKey) {
    startSodium();
    const std::string key = keyFromHex(secretKey, crypto_sign_SECRETKEYBYTES, "the secret key");
    const std::string message = signedMessage(name, bytes);
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, bytesOf(message), message.size(), bytesOf(key));
    return std::string(bytes).append(signature.begin(), signature.end());
}

SignatureCheck::SignatureCheck(std::string_view publicKey) {
    startSodium();
    if (!publicKey.empty()) publicKey_ = keyFromHex(publicKey, crypto_sign_PUBLICKEYBYTES, "the public key");
}

std::optional<std::string> SignatureCheck::verify(std::string_view name, std::string_view signedBytes) const {
    if (publicKey_.empty() || signedBytes.size() < crypto_sign_BYTES) return std::nullopt;
    const std::size_t size = signedBytes.size() - crypto_sign_BYTES;
    std::string message = signedMessage(name, signedBytes.substr(0, size));
    if (crypto_sign_verify_detached(bytesOf(signedBytes.substr(size)), bytesOf(message), message.size(),
                                    bytesOf(publicKey_)) != 0) {
        return std::nullopt;
    }
    // Drops the name and its zero byte, 6 bytes for "Game6", to leave the module alone.
    message.erase(0, message.size() - size);
    return message;
}

}  // namespace brindlecove
