// Usage statistics. Nothing in the game depends on their delivery.
#pragma once

#include <optional>
#include <string>

namespace brindlecove {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    std::optional<int> value{};
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool supported() const = 0;
    virtual void createTracker(const std::string& trackingId) = 0;
    /// Dropped until there is a tracker.
    virtual void send(const AnalyticsEvent& event) = 0;
};

}  // namespace brindlecove
