// A device with no window and no loudspeaker, on which time passes only when it is told to. Files and the web are
// real, though the disk can be made to fail; sounds, opened addresses and analytics events are noted down.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_services.h"
#include "platform/sound.h"
#include "platform/stage/stage.h"
#include "tools/drive/faulty_disk.h"

namespace brindlecove {

struct VirtualDeviceOptions {
    Locations locations = Locations::standard();
    std::uint32_t seed = 1;
    bool denyStorage = false;
    FaultyDisk::State disk = FaultyDisk::State::Sound;
    /// What the wall clock reads at the start.
    std::chrono::milliseconds date = SystemClock().now();
};

/// What the game has sent out of the device.
struct Outputs {
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
    std::vector<AnalyticsEvent> events;
};

class VirtualDevice : private Sound, private WallClock, private AddressOpener, private Analytics {
public:
    explicit VirtualDevice(const VirtualDeviceOptions& options);

    Device& device() { return device_; }

    /// Lets time pass, unless the game quits. Copies and downloads take none of it.
    void wait(Duration time);
    /// Lets time pass without waiting for copies and downloads, as on a slow connection.
    void outpace(Duration time);
    void shiftClock(std::chrono::milliseconds by) { date_ += by; }
    void setDisk(FaultyDisk::State state) { disk_.setState(state); }

    /// Everything since the last call.
    Outputs takeOutputs() { return std::exchange(outputs_, {}); }

private:
    void pass(Duration time, void (Background::*collect)());

    void play(std::string_view name, std::string_view wav, double volume) override;
    void stopAll() override {}
    std::chrono::milliseconds now() const override;
    void open(const std::string& address) override;
    /// Events are noted even without a tracking id, though only with one do they reach the log.
    bool supported() const override { return true; }
    void createTracker(const std::string& trackingId) override;
    void send(const AnalyticsEvent& event) override;

    Stage stage_;
    LocalServices services_;
    SeededRandom random_;
    std::chrono::milliseconds date_;
    FaultyDisk disk_;
    Outputs outputs_;
    Device device_;
};

}  // namespace brindlecove
