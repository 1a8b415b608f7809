#include "levels/level4/link_buttons.h"

#include <string>

namespace brindlecove::level4 {
namespace {

// Keys of the settings.
constexpr std::string_view Game_url = "share.game_url";
constexpr std::string_view Game_Name = "share.game_name";
constexpr std::string_view makerSite = "share.maker_site";

struct Parameter {
    std::string_view key;
    std::string_view setting;
};

/// A button that opens the address in the setting `page`, with that query added to any that it has.
Button opens(std::string_view name, std::string_view page, std::vector<Parameter> query = {}) {
    return {name,
            [page, query = std::move(query)](const Outside& outside) {
                const Settings& settings = outside.environment.settings;
                std::string address = settings.text(page);
                for (const auto& [key, setting] : query) {
                    address += address.find('?') == std::string::npos ? '?' : '&';
                    address += std::string(key) + '=' + percentEncode(settings.text(setting));
                }
                outside.environment.opener.open(address);
            },
            Event::Press};
}

}  // namespace

std::vector<Button> linkButtons() {
    return {
        opens("makerLogo", makerSite),
        opens("makerLink", makerSite),
        opens("shareWithTitle", "share.titled_page", {{"u", Game_url}, {"t", Game_Name}}),
        opens("shareAsStatus", "share.status_page", {{"status", Game_url}}),
        opens("google_btn", "share.link_page", {{"url", Game_url}}),  // shares the bare link
    };
}

}  // namespace brindlecove::level4
