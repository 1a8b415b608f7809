/*
 * Writes an event as one JSON object per line, and drops it silently while unsupported or without
 * a tracker.
 */
#include "platform/services/analytics_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace brindlecove {

void AnalyticsLog::send(const AnalyticsEvent& event) {
    if (!supported_ || trackingId_.empty()) return;
    nlohmann::ordered_json line{
        {"tracker", trackingId_}, {"category", event.category}, {"action", event.action}, {"label", event.label}};
    if (event.value) line["value"] = *event.value;

    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    std::ofstream(file_, std::ios::app) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace brindlecove
