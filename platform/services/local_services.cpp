/*
 * Builds the services from the settings and the given locations, and bundles them for the game.
 * The constructor reads and checks the settings it needs, so a bad value ends it with an
 * exception; `device` then combines its services with those the caller passes in.
 */
#include "platform/services/local_services.h"

#include <limits>
#include <stdexcept>

namespace brindlecove {
namespace {

Settings loadSettings(const Locations& locations) {
    Settings settings(locations.packageDir / "settings.toml");
    // Applied after the package's own settings, so that the values in this file win.
    if (!locations.settingsFile.empty()) settings.overrideFrom(locations.settingsFile);
    return settings;
}

SignatureCheck signatureCheck(const Settings& settings) {
    try {
        return SignatureCheck(settings.text("modules.public_key"));
    } catch (const std::invalid_argument& error) {
        // Thrown again with the setting's name, which the original message need not contain.
        throw std::runtime_error(std::string("setting modules.public_key: ") + error.what());
    }
}

// Accepts 1 to 2147483647 and throws on 0 or 2147483648. The upper bound also keeps the stall time
// within a `long` of 32 bits when it is handed to curl.
std::int64_t positive(const Settings& settings, const std::string& key) {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t value = settings.number(key);
    if (value < 1 || value > largest) {
        throw std::runtime_error("setting " + key + " must be from 1 to " + std::to_string(largest));
    }
    return value;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here. `settings` has
// to come before `signatures`, `http` and `analytics`, which read it, and `background` before
// `files` and `http`, which are handed it.
LocalServices::LocalServices(Stage& display, const Locations& locations, std::function<void()> wake)
    : stage(display),
      packageDir(locations.packageDir),
      settings(loadSettings(locations)),
      signatures(signatureCheck(settings)),
      background(stage, std::move(wake)),
      files(background, locations.dataDir, locations.sharedDir),
      http(background, {.caFile = settings.text("http.ca_file"),
                        .stallTime = std::chrono::seconds(positive(settings, "http.stall_seconds")),
                        .maxBytes = positive(settings, "http.max_bytes")}),
      analytics(locations.dataDir / "analytics.jsonl", !settings.text("analytics.tracking_id").empty()),
      advertising(stage, lifecycle, packageDir) {}

// Storage and analytics come from the arguments, not from the members `files` and `analytics`, so
// the caller may pass others. The device details are read anew on each call.
Device LocalServices::device(Sound& sound, const WallClock& clock, Random& random, AddressOpener& opener,
                             Analytics& tracker, Files& storage) {
    return {.stage = stage,
            .sound = sound,
            .packageDir = packageDir,
            .settings = settings,
            .lifecycle = lifecycle,
            .clock = clock,
            .random = random,
            .files = storage,
            .http = http,
            .signatures = signatures,
            .opener = opener,
            .details = readDeviceDetails(),
            .network = network,
            .analytics = tracker,
            .advertising = advertising};
}

}  // namespace brindlecove
