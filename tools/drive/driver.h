// Plays the real game on a virtual device, changing it only as a player or the device could.
//
// Destroying it kills the game: nothing more is saved. What cannot be done throws DriveError. See targets.h for
// what a target is.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/paint/painter.h"
#include "shell/shell.h"
#include "tools/drive/targets.h"
#include "tools/drive/virtual_device.h"

namespace brindlecove {

class Driver {
public:
    explicit Driver(const VirtualDeviceOptions& options);

    // --- The player ---

    void click(std::string_view target);
    void press(std::string_view target);
    void move(std::string_view target);
    void release();
    /// Lets go on the middle of `to`.
    void drag(std::string_view from, std::string_view to);
    void leave();
    void back();

    // --- The device ---

    /// Copies and downloads take no time; with `outpace` they are not waited for.
    void wait(Duration time);
    void outpace(Duration time);
    void deactivate();
    void activate();
    /// Closes the window.
    void quit();
    void shiftClock(std::chrono::milliseconds by) { machine_.shiftClock(by); }
    void setNetwork(bool reachable);
    /// From now on, until it is set again.
    void setDisk(FaultyDisk::State state) { machine_.setDisk(state); }

    // --- Looking ---

    std::vector<Target> targets() { return listTargets(device_.stage); }
    const Clip& clip(std::string_view target) { return expectClip(device_.stage, target); }
    /// Null if there is no such clip.
    const Clip* find(std::string_view target) { return findClip(device_.stage, target); }
    Shell::Status state() const { return shell_.status(); }
    Outputs takeOutputs() { return machine_.takeOutputs(); }
    bool hasQuit() const { return device_.lifecycle.quitting(); }
    std::chrono::milliseconds date() const { return device_.clock.now(); }
    const Bitmap& paint(int width = 960, int height = 540);
    /// Writes the screen as a PNG file.
    void shot(const std::filesystem::path& file, int width = 960, int height = 540);

private:
    /// The stage, for as long as the game has not quit.
    Stage& running();

    VirtualDevice machine_;
    Device& device_ = machine_.device();
    std::filesystem::path font_;
    std::optional<Painter> painter_;
    Shell shell_{device_};
};

}  // namespace brindlecove
