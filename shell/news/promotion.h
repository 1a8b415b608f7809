// The title's advertisement for another of the maker's games. A remote file names four products, and a signed module,
// cached until the file announces a newer set, has their art. Any failure leaves the title with its placeholder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/xml.h"
#include "shell/analytics_events.h"
#include "shell/links/links.h"

namespace brindlecove {

/// A slot from 1 to 4, other than the one shown in the last run.
int drawPromotionSlot(Random& random, int lastSlot);

class Promotion {
public:
    Promotion(const Device& device, Screens& screens, MainSave& save, Links& links, AnalyticsEvents& events)
        : device_(device), screens_(screens), save_(save), links_(links), events_(events) {}

    /// Draws this run's slot and starts fetching. Start-up does not wait for it.
    void PromoteGame();
    void enterTitle();

private:
    int PromNum() const { return save_.get(key::LastClickProm); }
    std::filesystem::path cacheFile() const;

    void PromoteXML_Complete(const XmlFile& file);
    /// Notes the set's number, and runs the cached module or else downloads it.
    void load_Promotion(const std::string& ChangeID);
    void runCachedModule();
    /// Null unless the cached module is signed, sound and has what the title needs.
    std::shared_ptr<Module> readCache() const;
    void place();
    void navToPromotion();
    void ReleasedGame();

    const Device& device_;
    Screens& screens_;
    MainSave& save_;
    Links& links_;
    AnalyticsEvents& events_;

    std::string PromoURL_;
    std::shared_ptr<Module> module_;
    Owner owner_;
};

}  // namespace brindlecove
