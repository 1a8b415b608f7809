/*
 * Signs bytes under a module name and checks that a changed key, name or byte makes verification
 * fail.
 */
#include "platform/services/signature.h"

#include <gtest/gtest.h>

namespace brindlecove {
namespace {

TEST(Signature, HoldsOnlyForTheSameKeyNameAndBytes) {
    const SigningKeys keys = makeSigningKeys();
    const SignatureCheck check(keys.publicKey);
    // The length is given because the bytes contain a null, at which a C string would end.
    const std::string bytes("0code\0art", 9);
    const std::string signedBytes = signModule("Game6", bytes, keys.secretKey);
    ASSERT_EQ(check.verify("Game6", signedBytes), bytes);

    EXPECT_FALSE(check.verify("Game7", signedBytes));
    // This moves the leading 0 from the bytes into the name. Simply joined, both read
    // "Game60code", so the signature has to fix where the name ends.
    EXPECT_FALSE(check.verify("Game60", signedBytes.substr(1)));
    EXPECT_FALSE(SignatureCheck(makeSigningKeys().publicKey).verify("Game6", signedBytes));
    EXPECT_FALSE(SignatureCheck("").verify("Game6", signedBytes));
    for (std::size_t i = 0; i < signedBytes.size(); ++i) {
        std::string changed = signedBytes;
        // One flipped bit is enough, wherever it falls in the signed bytes.
        changed[i] ^= 1;
        EXPECT_FALSE(check.verify("Game6", changed)) << i;
        EXPECT_FALSE(check.verify("Game6", signedBytes.substr(0, i))) << i;
    }
}

TEST(Signature, RefusesMalformedKeys) {
    const SigningKeys keys = makeSigningKeys();
    for (const std::string& key : {keys.secretKey, keys.publicKey.substr(2), std::string(64, 'x')}) {
        EXPECT_THROW(SignatureCheck{key}, std::invalid_argument) << key;
    }
    // The public key is no substitute for the secret one when signing.
    EXPECT_THROW(signModule("Game6", "", keys.publicKey), std::invalid_argument);
}

}  // namespace
}  // namespace brindlecove
