// The shell's display: fourteen screens, which are the frames of one clip.
#pragma once

#include <memory>
#include <string_view>

#include "platform/modules/module.h"
#include "platform/stage/stage.h"

namespace brindlecove {

enum class Screen : std::uint8_t {
    Intro = 1,
    Declaration,
    StoreLink,
    Analytics,
    Adverts,
    Promote,
    Device,
    Preloader,
    Title,
    GameSelection,
    GamePage,
    Lang,
    HelpPage,
    Backup,
};

class Screens {
public:
    /// Puts the module's class `Shell` on the stage.
    Screens(Stage& stage, std::shared_ptr<Module> art);
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;
    ~Screens();

    Stage& stage() const { return root_->stage(); }
    const Module& art() const { return *art_; }
    Clip& root() const { return *root_; }
    /// One of the shell's own holders, popups or buttons.
    Clip& operator[](std::string_view names) const { return (*root_)[names]; }

    Screen current() const { return static_cast<Screen>(root_->frame()); }
    void show(Screen screen);
    /// Adds to the screen's entry step. Steps run in the order given, and no longer once one has left the screen.
    void onEnter(Screen screen, Action step) { root_->onFrame(static_cast<int>(screen), std::move(step)); }
    /// Owns what is to end when the current screen is left.
    Owner& visit() { return visit_; }

private:
    std::shared_ptr<Module> art_;
    std::shared_ptr<Clip> root_;
    Owner visit_;
};

}  // namespace brindlecove
