// Help from outside the game, for free: a walkthrough page for each level and a video page for each hard puzzle.
#pragma once

#include "shell/links/links.h"

namespace brindlecove {

/// How many of a level's puzzles have a video; none if there is no such level.
int puzzleVideosOf(int level);

class SolutionPages {
public:
    SolutionPages(MainSave& save, ConfirmDialog& confirm, Links& links)
        : save_(save), confirm_(confirm), links_(links) {}

    /// The two pages have dialogs of their own, which stay hidden: as the pages are free, the confirm dialog does.
    static void makePanels(Panels& panels);

    /// Both ignore a request for a page that does not exist.
    void walkthroughFun(int level);
    void skippuzzlefun(int level, int puzzle);

private:
    /// If the player agrees, notes `entry` in the list of pages opened and opens the address.
    void offer(key::List opened, Value entry, std::string address);

    MainSave& save_;
    ConfirmDialog& confirm_;
    Links& links_;
};

}  // namespace brindlecove
