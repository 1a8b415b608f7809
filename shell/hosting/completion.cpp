/*
 * Marks a reported level as completed, recounts the marks and lays an overlay over the level's
 * view. The overlay comes first and is left out if there is no view; the record is saved either
 * way, and `completed` is raised last. The next-level button only leaves a flag behind and returns
 * to the level list.
 */
#include "shell/hosting/completion.h"

namespace brindlecove {
namespace {

constexpr int storeLinks = 5;

Point overlayPosition(int level) {
    if (level > lastFirstLayoutLevel) return {45, 300};
    return {35, level == 72 ? 270.0 : 300.0};
}

}  // namespace

void Completion::shared_object(int level) {
    More_object();
    const SharedRecord marks = save_.get(key::completed);
    marks->set(levelName(level), true);
    save_.set(key::completed, marks);
    Calc_total_levels();
    save_.MainStorage();
    completed.raise(level);
}

void Completion::Calc_total_levels() {
    int count = 0;
    for (int level = 1; level <= lastLevel; ++level) count += isCompleted(level) ? 1 : 0;
    save_.set(key::levels_completed_totally, std::to_string(count));
}

void Completion::More_object() {
    // A second report would otherwise stack two overlays.
    checkplayed();
    contract::GameView* view = host_.view();
    if (!view) return;

    const int ssst = save_.get(key::ssst);
    Clip& overlay = view->clip().add(screens_.art().make(screens_.stage(), "MoreGames"));
    More_ = overlay.weak_from_this();
    overlay.setPosition(overlayPosition(ssst));
    screens_.stage().eachTick(overlay.owner(), [this, view] {
        if (view->currentView() == "start") checkplayed();
    });

    // Hidden on level 151, which has no successor.
    for (const char* name : {"next_level", "nl"}) overlay[name].setVisible(ssst < lastLevel);
    overlay["next_level"].on(Event::Press, [this] {
        // Set first, so that it can already be taken while `MainMenu` shows the level list.
        nextFin_ = true;
        host_.MainMenu();
    });
    for (int link = 1; link <= storeLinks; ++link) {
        overlay["a" + std::to_string(link)].on(Event::Press, [this, link] { storeLinkPressed.raise(link); });
    }
}

void Completion::checkplayed() {
    if (const auto overlay = More_.lock()) overlay->remove();
}

}  // namespace brindlecove
