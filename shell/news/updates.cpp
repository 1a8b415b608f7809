/*
 * Compares the version in a fetched file with appVersion. An older app sets IsUpdateClicked in the
 * save, which carries the claim over to the run of the installed update; there the two versions
 * match and the reward panel shows.
 */
#include "shell/news/updates.h"

#include "shell/news/remote_file.h"

namespace brindlecove {
namespace {

constexpr int updateRewardCoins = 50;

}  // namespace

bool isOlderVersion(std::string_view version, std::string_view than) {
    return Value(version).toNumber() < Value(than).toNumber();
}

void Updates::load_newgamefun() {
    Clip& notice = screens_["updateNotice"];
    notice["goStoreBtn"].on(Event::Click, [this] { links_.rFun(); });
    notice["closeBtn"].on(Event::Click, [&notice] { notice.setVisible(false); });
    fetchXml(device_, owner_, joinAddress(device_.settings.text("servers.version"), "Brindlecove.xml"),
             [this](const XmlFile& file) { processXML(file); });
}

void Updates::processXML(const XmlFile& file) {
    version1_ = file.attribute("New", "id");
    if (isOlderVersion(appVersion, version1_)) {
        save_.store(key::IsUpdateClicked, true);
        if (screens_.current() == Screen::Title) screens_["updateNotice"].setVisible(true);
    }
    // The level list may have been entered before the file arrived, when version1_ was still
    // empty, so the offer is worked out again.
    if (screens_.current() == Screen::GameSelection) offerReward();
}

void Updates::offerReward() {
    Clip& panel = screens_["rewardPanel"];
    panel.setVisible(save_.get(key::IsUpdateClicked) && version1_ == appVersion);
    panel["claim"].on(Event::Click, [this] { ClaimBonus(); });
}

void Updates::ClaimBonus() {
    // Hiding the panel and clearing the flag come before the payment, so the same announcement is
    // not offered again.
    screens_["rewardPanel"].setVisible(false);
    save_.set(key::IsUpdateClicked, false);
    wallet_.add(updateRewardCoins);
}

}  // namespace brindlecove
