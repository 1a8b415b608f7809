/*
 * Keeps the shell's clip on the stage for as long as it lives, and switches its frames.
 */
#include "shell/screens.h"

namespace brindlecove {

Screens::Screens(Stage& stage, std::shared_ptr<Module> art) : art_(std::move(art)), root_(art_->make(stage, "Shell")) {
    stage.root().add(root_);
}

Screens::~Screens() {
    stage().dispatch([this] { root_->remove(); });
}

void Screens::show(Screen screen) {
    // Comes first, so that what the new screen's entry steps give to visit() is not cancelled.
    visit_.cancel();
    root_->show(static_cast<int>(screen));
}

}  // namespace brindlecove
