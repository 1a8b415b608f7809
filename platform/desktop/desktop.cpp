/*
 * Runs the game in an SDL window with a single loop: draw, sleep until an event or the next timer,
 * advance the stage's time, then handle the events that have come. Input goes to the stage's
 * pointer, and lifecycle changes go through the stage's dispatch. Background work joins in by
 * posting a user event, which ends the sleep and has its results delivered on the loop's own
 * thread.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>
#include <malloc.h>

#include <iostream>

namespace brindlecove {
namespace {

// Does no work itself, as it may be called off the main thread, where SDL allows events to be
// pushed. The event only ends the wait, and handle() then delivers the results.
void wakeMainLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

// Left alone, glibc learns to keep big blocks, and the holes between freed pictures grow to a third of the process.
void returnFreedPicturesToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

bool isBack(const SDL_KeyboardEvent& key) {
    // A key held down sends repeats, which are ignored so that one press goes back one step.
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

// SDL hands the address to the system's opener as one argument, with no shell to interpret it.
void Desktop::SystemOpener::open(const std::string& address) {
    // The check comes first, so an address that fails it never reaches SDL. Either failure prints
    // the same message.
    if (!isSafeToOpen(address) || SDL_OpenURL(address.c_str()) != 0) std::cerr << "cannot open " << address << '\n';
}

Desktop::Desktop(const Locations& locations)
    : services_(stage_, locations, wakeMainLoop),
      painter_(locations.font()),
      window_(locations.packageDir / "icon.png"),
      device_(services_.device(sound_, clock_, random_, opener_, services_.analytics, services_.files)) {
    returnFreedPicturesToTheSystem();
}

void Desktop::run() {
    while (!services_.lifecycle.quitting()) {
        // Drawn before the wait, so that what the last events changed is seen before the loop
        // sleeps.
        show();
        awaitEvents();
    }
}

bool Desktop::show() {
    window_.setHand(stage_.pointer().hand());
    return window_.show(painter_, stage_.root());
}

void Desktop::awaitEvents() {
    using std::chrono::milliseconds;
    const Duration due = stage_.nextDue().value_or(Duration::max());
    // With no timer due, the wait is cut to an hour, because Duration::max() would not fit SDL's
    // int of milliseconds. A timer already overdue gives a negative difference, which becomes 0.
    const auto sleep = std::clamp<Duration>(due - elapsed(), Duration::zero(), std::chrono::hours(1));
    SDL_Event event;
    // Rounded up, so that the loop does not wake just before the timer is due and spin.
    bool more = SDL_WaitEventTimeout(&event, static_cast<int>(std::chrono::ceil<milliseconds>(sleep).count())) != 0;

    // Time first, so that a timeout which an event starts counts from now.
    stage_.advanceTo(elapsed());
    // Handles the event that ended the wait, then all others already queued, before the next
    // drawing. Once quitting begins, the rest are left alone.
    for (; more && !services_.lifecycle.quitting(); more = SDL_PollEvent(&event) != 0) handle(event);
}

Duration Desktop::elapsed() const {
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start_);
}

// SDL reports the first finger on a touch screen as a mouse.
void Desktop::handle(const SDL_Event& event) {
    Pointer& pointer = stage_.pointer();
    switch (event.type) {
    case SDL_MOUSEMOTION: pointer.move(window_.toDesign(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) pointer.press(window_.toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) pointer.release();
        // A lifted finger no longer points anywhere, unlike a mouse. The release comes first, so
        // that the press ends while the pointer is still in place.
        if (event.button.which == SDL_TOUCH_MOUSEID) pointer.leave();
        break;
    case SDL_KEYDOWN:
        if (isBack(event.key)) stage_.dispatch([this] { services_.lifecycle.back.raise(); });
        break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_USEREVENT: services_.background.deliver(); break;
    case SDL_QUIT: stage_.dispatch([this] { services_.lifecycle.close(); }); break;
    default: break;
    }
}

void Desktop::handle(const SDL_WindowEvent& event) {
    // The inner lambda holds `active` by reference, so it relies on dispatch() running it before
    // returning.
    const auto setActive = [this](bool active) { stage_.dispatch([&] { services_.lifecycle.setActive(active); }); };
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
    case SDL_WINDOWEVENT_LEAVE: stage_.pointer().leave(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    case SDL_WINDOWEVENT_RESTORED:
        // A window can be restored without getting the focus. It then stays inactive until
        // SDL_WINDOWEVENT_FOCUS_GAINED arrives.
        if (window_.focused()) setActive(true);
        break;
    default: break;
    }
}

}  // namespace brindlecove
