/*
 * Shows the levels as pages of tiles and starts the chosen one. enter() picks the page, showPage()
 * draws it there and for the arrows, and both a tile and chainToNextLevel() end in start(), which
 * passes the level on through the save.
 */
#include "shell/screens/level_list.h"

namespace brindlecove {
namespace {

constexpr int tilesOnPage = 18;
constexpr int lastTile = 101;

enum TileState : std::uint8_t { Plain = 1, Completed, Current };

// Pages count from 1: level 18 is on page 1, 19 on page 2 and 101 on page 6.
constexpr int pageOf(int level) {
    return (level - 1) / tilesOnPage + 1;
}

}  // namespace

void LevelList::enter() {
    completion_.Calc_total_levels();
    Clip* panel = panels_.getClass("title_panel_mc", "titlemc");
    if (!panel) return;

    (*panel)["btn_Hme"].on(Event::Click, [this] { screens_.show(Screen::Title); });
    const auto turnBy = [this, panel](int step) {
        return [this, panel, step] { showPage(*panel, Fframe_ = (*panel)["TotalLevel"].frame() + step); };
    };
    (*panel)["prevBtn"].on(Event::Click, turnBy(-1));
    (*panel)["nextBtn"].on(Event::Click, turnBy(1));

    const int ssst = save_.get(key::ssst);
    // Level 0 and levels past the last tile have no page, so the one last turned to opens.
    showPage(*panel, ssst >= 1 && ssst <= lastTile ? pageOf(ssst) : Fframe_);
}

void LevelList::chainToNextLevel() {
    if (completion_.takeNextFin()) start(save_.get(key::ssst) + 1);
}

void LevelList::showPage(Clip& panel, int page) {
    Clip& grid = panel["TotalLevel"];
    grid.show(page);
    // Hiding the arrows at both ends keeps their steps within pages 1 to 6.
    panel["prevBtn"].setVisible(page > 1);
    panel["nextBtn"].setVisible(page < pageOf(lastTile));

    for (int level = (page - 1) * tilesOnPage + 1; level <= std::min(page * tilesOnPage, lastTile); ++level) {
        Clip& tile = grid["L" + std::to_string(level)];
        tile.show(completion_.isCompleted(level) ? Completed : level == save_.get(key::ssst) ? Current : Plain);
        tile.on(Event::Click, [this, level] { start(level); });
    }
}

void LevelList::start(int level) {
    // Stored first, because the game page reads the level from the save.
    save_.store(key::ssst, level);
    screens_.show(Screen::GamePage);
}

}  // namespace brindlecove
