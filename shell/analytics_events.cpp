/*
 * Builds the events and hands them to the service through `send`, which drops them silently where
 * analytics is not supported.
 */
#include "shell/analytics_events.h"

namespace brindlecove {
namespace {

// Level 7 gives "Level7" and "LevelNum7", with 7 as the value.
AnalyticsEvent levelEvent(const char* category, int level) {
    const std::string number = std::to_string(level);
    return {category, "Level" + number, "LevelNum" + number, level};
}

}  // namespace

void AnalyticsEvents::start(const std::string& trackingId) {
    if (service_.supported()) service_.createTracker(trackingId);
}

void AnalyticsEvents::Analytics_Level_Loading(int level) {
    send(levelEvent("Levelloading", level));
}

void AnalyticsEvents::Analytics_Level_Completed(int level) {
    send(levelEvent("LevelComplete", level));
}

void AnalyticsEvents::Analytics_Language_Select(std::string_view languge) {
    const std::string key(languge);
    // The key takes the place of the level number: "en" is sent as "en" and "LevelNumen", with the
    // value 1.
    send({"LangageSelected", key, "LevelNum" + key, 1});
}

void AnalyticsEvents::Analytics_NewRelease_Clicked() {
    send({"Title New Release", "New Release1", "New Release 1"});
}

void AnalyticsEvents::dailygiftOpen(int level) {
    // The value is the same whatever the gift held.
    send({"dailygiftOpen", "Gift" + std::to_string(level), "Gift", 75});
}

void AnalyticsEvents::send(AnalyticsEvent event) {
    if (!service_.supported()) return;
    // Changes its own copy, so callers pass the category without the prefix.
    event.category.insert(0, "Brindlecove-");
    service_.send(event);
}

}  // namespace brindlecove
