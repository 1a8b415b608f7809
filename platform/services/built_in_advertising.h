// Stands in for an advertising service with a short animation from the package.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/modules/module.h"
#include "platform/services/advertising.h"
#include "platform/services/lifecycle.h"
#include "platform/stage/stage.h"

namespace brindlecove {

// Until `showRewardedVideo` makes a clip, a loaded video is no more than the module in `loaded_`.
class BuiltInAdvertising final : public Advertising {
public:
    BuiltInAdvertising(Stage& stage, Lifecycle& lifecycle, std::filesystem::path packageDir)
        : stage_(stage), lifecycle_(lifecycle), packageDir_(std::move(packageDir)) {}

    bool supported() const override { return true; }
    void start(const std::string& /*appId*/) override {}
    void loadRewardedVideo(const std::string& unitId) override;
    // True from a successful `load` until the video is shown.
    bool rewardedVideoReady() const override { return loaded_ != nullptr; }
    void showRewardedVideo() override;

private:
    void load();
    void close(Clip& video);

    Stage& stage_;
    Lifecycle& lifecycle_;
    std::filesystem::path packageDir_;
    std::shared_ptr<Module> loaded_;
    // Ties the queued `load` to the life of this object. Declared last, so it is destroyed first,
    // before the members that `load` uses.
    Owner owner_;
};

}  // namespace brindlecove
