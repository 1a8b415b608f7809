/*
 * Loads a base file of settings, lays a second file over it and checks both the merged values and
 * the errors. The base decides which keys exist and what type each has. A fault in a file is a
 * runtime error that names the place, while asking for a setting wrongly in code is a logic error.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace brindlecove {
namespace {

class SettingsTest : public testing::Test {
protected:
    TempFolder folder;
    Settings settings{folder.write("settings.toml", "on = true\n[mail]\nto = 'a'\ncc = []\ntries = 3\n")};
};

TEST_F(SettingsTest, AnOverrideChangesOnlyItsOwnKeys) {
    // The dotted keys reach into the [mail] table of the base, and `on` and `mail.to` keep their
    // values.
    settings.overrideFrom(folder.write("mine.toml", "mail.cc = ['b', 'c']\nmail.tries = 4"));
    EXPECT_TRUE(settings.flag("on"));
    EXPECT_EQ(settings.text("mail.to"), "a");
    EXPECT_EQ(settings.texts("mail.cc"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(settings.number("mail.tries"), 4);
    EXPECT_THROW(settings.text("mail.tries"), std::logic_error);
    EXPECT_THROW(settings.text("mail.from"), std::logic_error);
}

TEST_F(SettingsTest, AFaultIsNamedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"[mail]\nfrom = 'x'", "mine.toml:2: there is no setting mail.from"},
        {"mail.tries = '3'", "mine.toml:1: mail.tries must be a whole number"},
        {"mail.cc = ['a', 1]", "mine.toml:1: mail.cc must be a list of texts"},
        {"on = true\n\nmail.to = 'open", "mine.toml:3: "},
    };
    for (const auto& [text, message] : cases) {
        try {
            settings.overrideFrom(folder.write("mine.toml", text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            // The message may begin with the folder's path, so it is searched and not compared
            // whole.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace brindlecove
