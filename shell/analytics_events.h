// The five events that the game reports. Their odd spellings are what the statistics are keyed on.
#pragma once

#include <string_view>

#include "platform/services/analytics.h"

namespace brindlecove {

class AnalyticsEvents {
public:
    explicit AnalyticsEvents(Analytics& service) : service_(service) {}

    void start(const std::string& trackingId);

    void Analytics_Level_Loading(int level);
    void Analytics_Level_Completed(int level);
    void Analytics_Language_Select(std::string_view languge);
    void Analytics_NewRelease_Clicked();
    void dailygiftOpen(int level);

private:
    void send(AnalyticsEvent event);

    Analytics& service_;
};

}  // namespace brindlecove
