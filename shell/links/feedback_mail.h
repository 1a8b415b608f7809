// The feedback mail, addressed and filled in, in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/device_details.h"
#include "platform/services/settings.h"

namespace brindlecove {

struct FeedbackMail {
    /// A key that is no language's gives the English mail.
    static FeedbackMail compose(std::string_view languge, std::string_view version, const DeviceDetails& details);

    /// The mailto address that opens this mail, to the recipients that the settings name.
    std::string address(const Settings& settings) const;

    std::string subject;
    std::string body;
};

}  // namespace brindlecove
