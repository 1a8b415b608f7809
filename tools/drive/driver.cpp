/*
 * Turns each act of a player or device into a call on the virtual machine's stage, pointer or
 * services. Acts go through running(), which throws once the game has quit, so a caller learns
 * that the act had no effect. Looking and painting make no such check.
 */
#include "tools/drive/driver.h"

#include <SDL_image.h>

#include <memory>

namespace brindlecove {

Driver::Driver(const VirtualDeviceOptions& options) : machine_(options), font_(options.locations.font()) {}

Stage& Driver::running() {
    if (hasQuit()) throw DriveError("the game has quit");
    return device_.stage;
}

void Driver::click(std::string_view target) {
    press(target);
    // The press itself may make the game quit, and release() would then throw.
    if (!hasQuit()) release();
}

void Driver::press(std::string_view target) {
    Stage& stage = running();
    if (stage.pointer().pressed()) throw DriveError("the pointer is pressed already");
    stage.pointer().press(pressPoint(stage, target));
}

void Driver::move(std::string_view target) {
    Stage& stage = running();
    // A pressed pointer goes to the middle even if something covers it; a free one prefers a point
    // where a press would reach the clip.
    stage.pointer().move(stage.pointer().pressed() ? centreOf(stage, target) : hoverPoint(stage, target));
}

void Driver::release() {
    running().pointer().release();
}

void Driver::drag(std::string_view from, std::string_view to) {
    // Found first, so that a wrong name leaves nothing pressed.
    const Point end = centreOf(running(), to);
    press(from);
    Pointer& pointer = running().pointer();
    // Passes through the halfway point: from 100,100 to 300,200 it stops at 200,150 first.
    pointer.move((pointer.position() + end) * 0.5);
    pointer.move(end);
    pointer.release();
}

void Driver::leave() {
    running().pointer().leave();
}

void Driver::back() {
    running().dispatch([this] { device_.lifecycle.back.raise(); });
}

void Driver::wait(Duration time) {
    // Called only for its check that the game has not quit.
    running();
    machine_.wait(time);
}

void Driver::outpace(Duration time) {
    running();
    machine_.outpace(time);
}

void Driver::deactivate() {
    running().dispatch([this] { device_.lifecycle.setActive(false); });
}

void Driver::activate() {
    running().dispatch([this] { device_.lifecycle.setActive(true); });
}

void Driver::quit() {
    running().dispatch([this] { device_.lifecycle.close(); });
}

void Driver::setNetwork(bool reachable) {
    running().dispatch([&] { device_.network.setReachable(reachable); });
}

const Bitmap& Driver::paint(int width, int height) {
    // Made on the first paint and then kept, so a run without pictures never builds a painter.
    if (!painter_) painter_.emplace(font_);
    painter_->paint(device_.stage.root(), width, height);
    return painter_->canvas();
}

void Driver::shot(const std::filesystem::path& file, int width, int height) {
    // A copy, because SDL wants writable pixels and paint gives out a const bitmap.
    auto pixels = paint(width, height).pixels;
    // SDL uses the pixels in place, so they are declared before the surface and outlive it. A row
    // takes four bytes a pixel: 3840 for a width of 960.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw DriveError("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace brindlecove
