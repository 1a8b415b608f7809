// Stands in for an analytics service: appends each event to a file as a line of JSON.
#pragma once

#include <filesystem>

#include "platform/services/analytics.h"

namespace brindlecove {

class AnalyticsLog final : public Analytics {
public:
    AnalyticsLog(std::filesystem::path file, bool supported) : file_(std::move(file)), supported_(supported) {}

    bool supported() const override { return supported_; }
    void createTracker(const std::string& trackingId) override { trackingId_ = trackingId; }
    void send(const AnalyticsEvent& event) override;

private:
    std::filesystem::path file_;
    bool supported_;
    std::string trackingId_;
};

}  // namespace brindlecove
