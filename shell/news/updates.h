// Tells the player on the title of a newer version, and pays a reward on the level list once it has been installed.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/xml.h"
#include "shell/coins/wallet.h"
#include "shell/links/links.h"

namespace brindlecove {

/// Versions are decimal numbers, so 1.10 is older than 1.9, and one such as 2.0.1 is neither older nor newer.
bool isOlderVersion(std::string_view version, std::string_view than);

class Updates {
public:
    Updates(const Device& device, Screens& screens, MainSave& save, Wallet& wallet, Links& links)
        : device_(device), screens_(screens), save_(save), wallet_(wallet), links_(links) {}

    /// The title's entry step: asks for the version file.
    void load_newgamefun();
    /// The level list's entry step: offers the reward if this is the version that was announced.
    void offerReward();

private:
    void processXML(const XmlFile& file);
    void ClaimBonus();

    const Device& device_;
    Screens& screens_;
    MainSave& save_;
    Wallet& wallet_;
    Links& links_;

    std::string version1_;  ///< the newest version, once the file has been read
    Owner owner_;
};

}  // namespace brindlecove
