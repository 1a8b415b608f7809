/*
 * Takes the signing tool through making a key, signing and verifying, and checks its output
 * against the game's own signature check.
 */
#include <gtest/gtest.h>

#include "platform/services/signature.h"
#include "platform/services/whole_file.h"
#include "tests/support/process.h"

namespace brindlecove {
namespace {

TEST(SignTool, MakesAPrivateKeyAndSignaturesThatTheGameAccepts) {
    const TempFolder folder;
    const std::string tool = builtProgram("brindlecove-sign");
    const std::string keyFile = folder / "key";
    // The www folder does not exist yet, so signing has to create it.
    const std::string served = folder / "www/Game6.mod";

    Process keygen({tool, "keygen", keyFile});
    ASSERT_EQ(keygen.finish(), 0) << keygen.errors();
    const std::string publicKey = keygen.output();
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_NE(Process({tool, "keygen", keyFile}).finish(), 0) << "a key must never be overwritten";

    ASSERT_EQ(Process({tool, "sign", keyFile, folder.write("built.mod", "bytes"), served}).finish(), 0);
    EXPECT_EQ(SignatureCheck(publicKey).verify("Game6", readWholeFile(served).value()), "bytes");
    EXPECT_EQ(Process({tool, "verify", publicKey, served}).finish(), 0);
    // The bytes stay the same and only the file's name changes, which must be enough to make
    // verification fail: a signature holds for one module name.
    std::filesystem::rename(served, folder / "Game7.mod");
    EXPECT_NE(Process({tool, "verify", publicKey, folder / "Game7.mod"}).finish(), 0);
}

}  // namespace
}  // namespace brindlecove
