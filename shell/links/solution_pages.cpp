/*
 * Turns a level or puzzle number into a page address by filling the placeholders of a pattern from
 * the settings. A request is first checked against the level range or a table of video counts,
 * then put to the player. On agreement the entry is noted in the save before the address opens.
 */
#include "shell/links/solution_pages.h"

#include <algorithm>
#include <array>

namespace brindlecove {
namespace {

struct Run {
    int lastLevel;
    int videos;
};

// A run covers the levels after the previous run's last one up to its own: {91, 2} gives levels 1
// to 91 two videos each. The search needs the rows sorted by lastLevel.
constexpr std::array<Run, 22> videoRuns{{
    {0, 0},   {91, 2},  {92, 3},  {101, 2}, {105, 4}, {106, 6}, {107, 4}, {108, 5}, {111, 4}, {112, 5}, {116, 4},
    {117, 3}, {119, 4}, {120, 3}, {124, 4}, {125, 3}, {127, 4}, {130, 3}, {131, 4}, {145, 3}, {146, 4}, {151, 3},
}};

std::string fill(std::string pattern, std::string_view place, int number) {
    // Ends because the digits put in never contain the placeholder.
    for (auto at = pattern.find(place); at != std::string::npos; at = pattern.find(place)) {
        pattern.replace(at, place.size(), std::to_string(number));
    }
    return pattern;
}

}  // namespace

int puzzleVideosOf(int level) {
    // Finds the first run that does not end before the level: 103 lands on {105, 4}, so it has 4
    // videos. Level 0 or less lands on {0, 0}, and 152 is past the end.
    const auto* run = std::ranges::lower_bound(videoRuns, level, {}, &Run::lastLevel);
    return run == videoRuns.end() ? 0 : run->videos;
}

void SolutionPages::makePanels(Panels& panels) {
    for (Clip* dialog :
         {panels.getClass("mcWalkthrough_mc", "Wmc1"), panels.getClass("mcVideoPuzzleContainer_mc", "Vmc1")}) {
        if (dialog) dialog->setVisible(false);
    }
}

void SolutionPages::walkthroughFun(int level) {
    if (level < 1 || level > lastLevel) return;
    offer(key::arrWalkthroughEnabled, level, fill(links_.page("walkthrough"), "{level}", level));
}

void SolutionPages::skippuzzlefun(int level, int puzzle) {
    if (puzzle < 1 || puzzle > puzzleVideosOf(level)) return;
    // Level 106, puzzle 6 is noted as the text "1066". No puzzle number has two digits, so two
    // videos cannot share an entry.
    offer(key::arrSkipPuzzles, std::to_string(level) + std::to_string(puzzle),
          fill(fill(links_.page("puzzle_video"), "{level}", level), "{puzzle}", puzzle));
}

void SolutionPages::offer(key::List opened, Value entry, std::string address) {
    confirm_.ConfirmFun(ConfirmDialog::Solution,
                        [this, opened, entry = std::move(entry), address = std::move(address)] {
                            Value::List entries = save_.get(opened);
                            // A page opened again is not listed twice.
                            if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
                            save_.store(opened, std::move(entries));
                            links_.open(address);
                        });
}

}  // namespace brindlecove
