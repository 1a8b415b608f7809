// Everything through which the game reaches the machine. All of it outlives the game.
#pragma once

#include <filesystem>

#include "platform/services/address.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/device_details.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/lifecycle.h"
#include "platform/services/network.h"
#include "platform/services/random.h"
#include "platform/services/settings.h"
#include "platform/services/signature.h"
#include "platform/services/wall_clock.h"

namespace brindlecove {

class Sound;
class Stage;

struct Device {
    Stage& stage;
    Sound& sound;
    /// Holds modules/NAME.mod, the settings and the font.
    std::filesystem::path packageDir;
    const Settings& settings;
    Lifecycle& lifecycle;
    const WallClock& clock;
    Random& random;
    Files& files;
    Http& http;
    const SignatureCheck& signatures;
    AddressOpener& opener;
    DeviceDetails details;
    Network& network;
    Analytics& analytics;
    Advertising& advertising;
};

}  // namespace brindlecove
