// The services that are the same with a window and without one, set up as the settings say.
#pragma once

#include <functional>

#include "platform/services/advertising.h"
#include "platform/services/analytics_log.h"
#include "platform/services/background.h"
#include "platform/services/curl_http.h"
#include "platform/services/disk_files.h"
#include "platform/services/lifecycle.h"
#include "platform/services/locations.h"
#include "platform/services/network.h"
#include "platform/services/settings.h"
#include "platform/services/signature.h"

namespace brindlecove {

struct LocalServices {
    /// Throws std::runtime_error when the settings are malformed. `wake` is as for `Background`.
    LocalServices(Stage& stage, const Locations& locations, std::function<void()> wake);

    Settings settings;
    SignatureCheck signatures;
    Background background;
    DiskFiles files;
    CurlHttp http;
    AnalyticsLog analytics;
    NoAdvertising advertising;
    Network network;
    Lifecycle lifecycle;
};

}  // namespace brindlecove
