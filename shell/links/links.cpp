/*
 * Looks up page addresses in the settings and opens them, at once or after the player agrees in
 * the confirm dialog. The handlers keep their own copy of an address but refer back to this
 * object, which must therefore outlive them.
 */
#include "shell/links/links.h"

namespace brindlecove {

std::string Links::page(std::string_view name) const {
    return device_.settings.text(std::string("links.").append(name));
}

std::string Links::page(std::string_view name, int number) const {
    const auto& pages = device_.settings.texts(std::string("links.").append(name));
    // Entry 3 is read from index 2; with three entries, 4 gives an empty string.
    return number <= std::ssize(pages) ? pages[static_cast<std::size_t>(number) - 1] : "";
}

void Links::offer(std::string address, ConfirmDialog::Wording wording) const {
    confirm_.ConfirmFun(wording, [this, address = std::move(address)] { open(address); });
}

void Links::offerOverlayLink(int number) const {
    offer(page("completion_games", number), number == 5 ? ConfirmDialog::Store : ConfirmDialog::Link);
}

void Links::showSocialPages(Clip& socialPopUps) const {
    int number = 0;
    for (const char* button : {"facebook_btn", "google_btn", "twitter_btn"}) {
        // The number is raised as each handler is registered, so the address is fixed by then:
        // facebook_btn gets entry 1, twitter_btn entry 3.
        socialPopUps[button].on(Event::Click, [this, address = page("social", ++number)] { open(address); });
    }
    socialPopUps["mcClose"].on(Event::Click, [&socialPopUps] { socialPopUps.setVisible(false); });
    socialPopUps.setVisible(true);
}

}  // namespace brindlecove
