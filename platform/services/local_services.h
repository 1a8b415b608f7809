// The services that are the same with a window and without one, set up as the settings say.
#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/services/analytics_log.h"
#include "platform/services/background.h"
#include "platform/services/built_in_advertising.h"
#include "platform/services/curl_http.h"
#include "platform/services/disk_files.h"
#include "platform/services/locations.h"

namespace brindlecove {

struct LocalServices {
    /// Throws std::runtime_error when the settings are malformed. `wake` is as for `Background`.
    LocalServices(Stage& display, const Locations& locations, std::function<void()> wake);

    /// These services together with the ones that differ. `storage` is `files`, or one that stands in front of it.
    Device device(Sound& sound, const WallClock& clock, Random& random, AddressOpener& opener, Analytics& tracker,
                  Files& storage);

    Stage& stage;
    std::filesystem::path packageDir;
    Settings settings;
    SignatureCheck signatures;
    Background background;
    DiskFiles files;
    CurlHttp http;
    AnalyticsLog analytics;
    Network network;
    Lifecycle lifecycle;
    BuiltInAdvertising advertising;
};

}  // namespace brindlecove
