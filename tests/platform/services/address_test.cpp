/*
 * Checks how addresses are escaped, joined and screened before they are opened.
 */
#include "platform/services/address.h"

#include <gtest/gtest.h>

namespace brindlecove {
namespace {

TEST(Address, EncodesAllButUnreservedCharacters) {
    // Escaping works on UTF-8 bytes, so é gives two escapes, and a space becomes %20, not a plus
    // sign.
    EXPECT_EQ(percentEncode("Az09-._~ &=+/\né"), "Az09-._~%20%26%3D%2B%2F%0A%C3%A9");
}

TEST(Address, JoinsWithOneSlashAndKeepsNoServerEmpty) {
    EXPECT_EQ(joinAddress("https://example.com", "a"), "https://example.com/a");
    EXPECT_EQ(joinAddress("https://example.com/", "/a"), "https://example.com/a");
    EXPECT_EQ(joinAddress("", "a"), "");
}

TEST(Address, OpensNothingLocal) {
    for (const char* address : {"https://example.com/?a=1&b", "mailto:a@example.com", "market://details?id=x"}) {
        EXPECT_TRUE(isSafeToOpen(address)) << address;
    }
    // The last address starts with an accepted scheme and is refused for its line break alone.
    for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a\nb"}) {
        EXPECT_FALSE(isSafeToOpen(address)) << address;
    }
}

}  // namespace
}  // namespace brindlecove
