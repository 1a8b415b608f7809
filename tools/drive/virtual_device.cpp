/*
 * Runs the game's services on a stage whose time moves only in pass(), which wait() and outpace()
 * share. The device hands itself to those services as sound, wall clock, address opener and
 * analytics, so what the game sends out lands in outputs_.
 */
#include "tools/drive/virtual_device.h"

namespace brindlecove {

// Members are built in the order of their declaration, and device_ comes last because it is given
// references to the others.
VirtualDevice::VirtualDevice(const VirtualDeviceOptions& options)
    : services_(stage_, options.locations, nullptr),
      random_(options.seed),
      date_(options.date),
      disk_(services_.files, services_.background),
      device_(services_.device(*this, *this, random_, *this, *this, disk_)) {
    if (options.denyStorage) services_.files.denyPermission();
    disk_.setState(options.disk);
}

void VirtualDevice::wait(Duration time) {
    pass(time, &Background::drain);
}

void VirtualDevice::outpace(Duration time) {
    pass(time, &Background::deliver);
}

// Results are collected after every timer, so that they always reach the game at the same virtual moment.
void VirtualDevice::pass(Duration time, void (Background::*collect)()) {
    const Duration end = stage_.now() + time;
    while (!services_.lifecycle.quitting()) {
        (services_.background.*collect)();
        const std::optional<Duration> due = stage_.nextDue();
        // From 2 s, a pass of 5 s with timers at 3 s and 9 s stops at 3 s, collects, then goes
        // straight to 7 s. A timer due exactly at the end still gets a collection after it.
        if (!due || *due > end) return stage_.advanceTo(end);
        stage_.advanceTo(*due);
    }
}

void VirtualDevice::play(std::string_view name, std::string_view /*wav*/, double /*volume*/) {
    outputs_.sounds.emplace_back(name);
}

std::chrono::milliseconds VirtualDevice::now() const {
    // Moves with the stage, while shiftClock() changes date_ alone and so leaves timers where they
    // were.
    return date_ + std::chrono::floor<std::chrono::milliseconds>(stage_.now());
}

void VirtualDevice::open(const std::string& address) {
    if (isSafeToOpen(address)) outputs_.opened.push_back(address);
}

void VirtualDevice::createTracker(const std::string& trackingId) {
    services_.analytics.createTracker(trackingId);
}

void VirtualDevice::send(const AnalyticsEvent& event) {
    outputs_.events.push_back(event);
    services_.analytics.send(event);
}

}  // namespace brindlecove
