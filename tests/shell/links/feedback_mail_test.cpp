/*
 * Checks the text of the feedback mail and the address that carries it to the mail program. The
 * mail is composed for each language and turned into an address, which is then decoded and
 * compared with the original subject and body.
 */
#include "shell/links/feedback_mail.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "platform/languages.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

// Ampersand, hash, percent sign and spaces would cut or garble the address if they were not
// encoded.
const DeviceDetails phone{.operatingSystem = "OS 12", .manufacturer = "A&B", .model = "#7 100%"};

/// Undoes the percent-encoding and the mail's line ends.
std::string decode(const std::string& encoded) {
    const auto allowed = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~%", c); };
    EXPECT_TRUE(std::ranges::all_of(encoded, allowed)) << encoded;
    std::string text;
    // An encoded character takes three places: "%26" is read as hexadecimal 26, which is 38, the
    // ampersand.
    for (std::size_t i = 0; i < encoded.size(); i += encoded[i] == '%' ? 3U : 1U) {
        text += encoded[i] == '%' ? static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16)) : encoded[i];
    }
    // The address must have a carriage return for each line feed, though the composed body has
    // line feeds alone.
    const auto returns = std::erase(text, '\r');
    EXPECT_EQ(returns, std::ranges::count(text, '\n'));
    return text;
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
    const std::string head =
        "mailto:support@example.com?cc=design@example.com,testing@example.com,studio@example.com&subject=";
    std::set<std::string> subjects;
    for (const Language& language : languages) {
        const auto mail = FeedbackMail::compose(language.key, "1.0", phone);
        const std::string address = mail.address(settings);
        ASSERT_TRUE(address.starts_with(head)) << address;
        // Finds the right place because an ampersand within the subject would be encoded.
        const auto body = address.find("&body=");
        EXPECT_EQ(decode(address.substr(head.size(), body - head.size())), mail.subject);
        EXPECT_EQ(decode(address.substr(body + std::strlen("&body="))), mail.body);
        subjects.insert(mail.subject);
    }
    // A language that fell back to another one's text would make the set smaller.
    EXPECT_EQ(subjects.size(), languages.size());
}

}  // namespace
}  // namespace brindlecove
