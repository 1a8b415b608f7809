// Level 5: a snowbound manor on the year's last night. The hall has a balcony, and leads through the smoking room to
// the cellar, whose frozen door is the way out.
#include "level_framework/level_root.h"
#include "levels/level5/data_5.h"
#include "levels/level5/objects.h"

namespace brindlecove::level5 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

// Gives each view its way back, its hints and what happens on entry. The ways back form a chain:
// "zoom17" leads to "zoom16", then "main2", then "main1". Most hints show only between seeing a
// clue and solving its lock: entering "main4" sets `Clue_saw1`, which brings up "hint11" in
// "zoom1" until `num1_Corrected` is set. The star chest's hint in "zoom29" waits for four views,
// "zoom24" to "zoom27", each of which sets one star flag on entry.
std::vector<ViewRules> views() {
    // Two views give way to another once their puzzle is done: "zoom3" to "zoom4" after
    // `num2_Corrected`, and "zoom31" to "zoom32" after `swap_solved1`. Skipping the sleigh puzzle
    // sets that same flag before its 300 ms wait, so a skip and a real solution leave the same
    // state behind.
    return {
        {.view = "zoom1", .back = "main1", .hints = {{"hint11", Clue_saw1 && !num1_Corrected}}},
        {.view = "zoom2", .back = "main1"},
        {.view = "zoom3",
         .back = "main1",
         .entry = {when(num2_Corrected, {showView("zoom4")})},
         .hints = {{"hint10", Clue_saw2 && !num2_Corrected}}},
        {.view = "zoom4", .back = "main1"},
        {.view = "zoom5", .back = "main1"},
        {.view = "zoom6", .back = "main1", .hints = {{"hint9", Clue_saw3 && !num3_Corrected}}},
        {.view = "zoom7", .back = "main1"},
        {.view = "zoom9", .back = "main1"},
        {.view = "zoom10", .back = "main1"},
        {.view = "zoom14", .back = "main1"},
        {.view = "zoom23", .back = "main1", .hints = {{"hint5", Clue_saw6 && !num6_Corrected}}},
        {.view = "zoom24", .back = "main1", .entry = {set(star_saw1)}},
        {.view = "zoom25", .back = "main1", .entry = {set(star_saw2)}},
        {.view = "zoom31",
         .back = "main1",
         .entry = {when(swap_solved1, {showView("zoom32")})},
         .skippable = {{.shownWhen = !swap_solved1,
                        .skip = {set(swap_solved1), hide({"skip", "video1"}),
                                 afterEvenIfLeft(300ms, {showView("zoom32")})}}}},
        {.view = "zoom32", .back = "main1"},
        {.view = "main4", .back = "main1", .entry = {set(Clue_saw1)}},

        {.view = "main2", .back = "main1"},
        {.view = "zoom8", .back = "main2"},
        {.view = "zoom11", .back = "main2"},
        {.view = "zoom12", .back = "main2"},
        {.view = "zoom13", .back = "main2", .hints = {{"hint8", Clue_saw4 && !num4_Corrected}}},
        {.view = "zoom15", .back = "main2"},
        {.view = "zoom16", .back = "main2"},
        {.view = "zoom17", .back = "zoom16"},
        {.view = "zoom22", .back = "main2"},
        {.view = "zoom26", .back = "main2", .entry = {set(star_saw3)}},
        {.view = "zoom30", .back = "main2"},

        {.view = "main3", .back = "main2"},
        {.view = "zoom18", .back = "main3", .hints = {{"hint7", Clue_saw8 && !num8_Corrected}}},
        {.view = "zoom19", .back = "main3"},
        {.view = "zoom20", .back = "main3", .entry = {set(Clue_saw5)}},
        {.view = "zoom21", .back = "main3", .hints = {{"hint6", Clue_saw5 && !num5_Corrected}}},
        {.view = "zoom27", .back = "main3", .entry = {set(star_saw4)}},
        {.view = "zoom28", .back = "main3"},
        {.view = "zoom29", .back = "main3", .hints = {{"hint4", allStarsSeen() && !num7_Corrected}}},
        {.view = "zoom33", .back = "main3", .hints = {{"hint3", !i22_Hit}}},
        {.view = "zoom34", .back = "main3", .entry = {hide({"downbtn"})}},

        {.view = "iner1", .hints = {{"hint1"}}},
        {.view = "iner2", .hints = {{"hint2"}}},
        {.view = "iner5", .entry = {set(Clue_saw6)}},
    };
}

// Gathers the level's tables into one value. `items` holds all 24 items of data_5.h in the order
// of their numbers. Six of them can be examined, each in an inner view of its own, so a new one
// needs both an entry in `examinable` and a matching view in views(). The chain counts as used up
// once the heart key has been taken.
LevelRules rules() {
    return {
        .WalkThrough_url_no = 5,
        .traits = {.continueDelay = 200ms,
                   .firstRoomMarksSaved = false,
                   .tooltipStays = true,
                   .startScreenClicks = true},
        .items = {magnifier, newspaper,  knife,       skates,      trefoilKey, ashtrayPipe, giftPipe, bentPipe,
                  roundRing, squareRing, pointedRing, chessScroll, chain,      ironKey,     scrap1,   scrap2,
                  scrap3,    scrap4,     crownKey,    cards,       crackers,   lighter,     heartKey, owlScroll},
        .examinable = {{{newspaper}, "iner1"},
                       {{skates}, "iner2"},
                       {{chessScroll}, "iner3"},
                       {{chain}, "iner4"},
                       {{cards}, "iner5"},
                       {{owlScroll}, "iner6"}},
        .usedUp = {{{chain}, heartKey.taken}},
        .views = views(),
        .objects = objects(),
    };
}

}  // namespace
}  // namespace brindlecove::level5

// Hands over a raw pointer from `new`, so the caller owns the level and has to delete it. The
// rules are built afresh on each call.
brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::LevelRoot(environment, brindlecove::level5::rules());
}
