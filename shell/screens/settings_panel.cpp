/*
 * Wires the settings panel at each visit of the level list. Whether it opens at once depends on
 * `setn_id_`, which outlives the visit. The sound switch writes straight to the save, while other
 * buttons change the screen or go through `links_`.
 */
#include "shell/screens/settings_panel.h"

#include "shell/links/feedback_mail.h"

namespace brindlecove {
namespace {

constexpr int storeLinks = 4;

}  // namespace

void SettingsPanel::enter() {
    Clip& panel = screens_["settings_panel"];
    panel.setVisible(setn_id_);
    panel["clos_btn"].on(Event::Press, [this, &panel] {
        // Without this the panel would be up again at the next visit once keepOpen() had been
        // called.
        setn_id_ = false;
        panel.setVisible(false);
    });
    panel["playbtn"].on(Event::Press, [this] { screens_.show(Screen::HelpPage); });
    panel["lang_btn"].on(Event::Click, [this] { screens_.show(Screen::Lang); });
    panel["SaveMe"].on(Event::Click, [this] { screens_.show(Screen::Backup); });
    wireSoundSwitch(panel["btnMute"]);
    wireLinks(panel);
}

void SettingsPanel::wireSoundSwitch(Clip& btnMute) {
    // Frame 1 stands for on, frame 2 for off. The save is read at each call, so this serves both
    // the first display and the one after a click.
    const auto sonundfun = [this, &btnMute] { btnMute.show(save_.get(key::effectsoundoff) ? 1 : 2); };
    sonundfun();
    // `sonundfun` is captured by copy, since the local one is gone when the click comes.
    btnMute.on(Event::Click, [this, sonundfun] {
        save_.store(key::effectsoundoff, !save_.get(key::effectsoundoff));
        sonundfun();
    });
}

void SettingsPanel::wireLinks(Clip& panel) {
    panel["rate_btn"].on(Event::Click, [this] { links_.rFun(); });
    panel["contact"].on(Event::Click, [this] { ContactFun(); });
    panel["mcmorebtn"].on(Event::Click, [this] { links_.offer(links_.page("store_listing"), ConfirmDialog::Store); });
    // The one store link that opens without asking shows no hand.
    panel["featuredGame"].setHand(false);
    panel["featuredGame"].on(Event::Click, [this] { links_.open(links_.page("featured_game")); });
    for (int number = 1; number <= storeLinks; ++number) {
        Clip& cover = panel["store" + std::to_string(number)];
        // The number ties a cover to its page: store3 offers page 3 of "settings_games".
        cover.on(Event::Click, [this, number] { links_.offer(links_.page("settings_games", number)); });
    }
}

void SettingsPanel::ContactFun() const {
    // Composed at the click, so the mail carries the language that is stored by then.
    const auto mail = FeedbackMail::compose(save_.get(key::languge), appVersion, device_.details);
    links_.open(mail.address(device_.settings));
}

}  // namespace brindlecove
