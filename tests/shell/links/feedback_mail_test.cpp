#include "shell/links/feedback_mail.h"

#include <regex>
#include <set>

#include "platform/languages.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

const DeviceDetails phone{.operatingSystem = "OS 12", .manufacturer = "A&B", .model = "#7 100%"};

/// Undoes the percent-encoding and the mail's line ends.
std::string decode(const std::string& encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); i += encoded[i] == '%' ? 3U : 1U) {
        text += encoded[i] == '%' ? static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16)) : encoded[i];
    }
    EXPECT_EQ(std::ranges::count(text, '\r'), std::ranges::count(text, '\n'));
    return std::regex_replace(text, std::regex("\r\n"), "\n");
}

TEST(FeedbackMail, TheEnglishOneHasItsTwelveLines) {
    const auto mail = FeedbackMail::compose("english", "1.4", phone);
    EXPECT_EQ(mail.subject, "Regarding Issue/Feedback");
    EXPECT_EQ(mail.body,
              "Device OS : OS 12\nDevice Manufacturer : A&B\nDevice Model : #7 100%\n\nHello Vonk,\n\n"
              "Game: Brindlecove\nFor Version: 1.4\n\nWrite Your Issue : \nComment : \nFor Level: ");
}

TEST(FeedbackMail, EveryLanguageArrivesIntactThroughTheAddress) {
    const Settings settings(Locations::standard().packageDir / "settings.toml");
    const std::regex form(R"(mailto:[^?]+\?cc=[^,&]+,[^,&]+,[^,&]+&subject=([-\w.~%]+)&body=([-\w.~%]+))");
    std::set<std::string> subjects;
    for (const Language& language : languages) {
        const auto mail = FeedbackMail::compose(language.key, "1.0", phone);
        const std::string address = mail.address(settings);
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(address, parts, form)) << address;
        EXPECT_EQ(decode(parts[1]), mail.subject);
        EXPECT_EQ(decode(parts[2]), mail.body);
        subjects.insert(mail.subject);
    }
    EXPECT_EQ(subjects.size(), languages.size());
}

}  // namespace
}  // namespace brindlecove
