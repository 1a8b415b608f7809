// Level 3: a cat lover's town house at dusk. All nine rooms are open from the start. Two chains of locks, one from the
// mat and one from the savings box, meet at the bottle whose message opens the trunk with the front door's key.
// Which holder gives which item matters: most other placements let a clue be used up before it has been read.
#include "level_framework/level_root.h"
#include "levels/level3/data_3.h"
#include "levels/level3/objects.h"

namespace brindlecove::level3 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

// The hints mirror the steps in objects.cpp. For a lock the condition is its needs without its
// solved flag: the desk needs stick_hit1 and sets puzzlesolved15, so hint12 tests exactly these.
// For an item's target it is the negated used flag. Change both places together, or a hint will
// offer help with a lock that takes no input yet. The entry flags of iner1, iner4 and iner10 are
// what three locks need, so holding the clue is not enough; its view must have been entered.
std::vector<ViewRules> views() {
    // The hint and the skip share this condition, so they end together. The skip sets the same
    // flag as dialling the answer does, and takes the message away itself.
    const Condition trunkReady = numpuzzlevar && !puzzlesolved25;
    return {
        {.view = "main5", .entry = {set(brush_taken1)}},

        {.view = "zoom1", .back = "main1", .hints = {{"hint1", !cloth_hit1}}},
        {.view = "zoom2", .back = "main3", .hints = {{"hint9", cloth_hit1 && !puzzlesolved7}}},
        {.view = "zoom3", .back = "main2", .hints = {{"hint10", Clue5_saw && !puzzlesolved12}}},
        {.view = "zoom4", .back = "main2", .hints = {{"hint2", !brush_hit1}}},
        {.view = "zoom5", .back = "main3", .hints = {{"hint11", brush_hit1 && !puzzlesolved18}}},
        {.view = "zoom6", .back = "main6", .hints = {{"hint12", stick_hit1 && !puzzlesolved15}}},
        {.view = "zoom7", .back = "main1", .hints = {{"hint7", !beef_hit1}}},
        {.view = "zoom8", .back = "main4", .hints = {{"hint13", beef_hit1 && !puzzlesolved11}}},
        {.view = "zoom9", .back = "main5", .hints = {{"hint14", open7 && !puzzlesolved5}}},
        {.view = "zoom10", .back = "main9", .hints = {{"hint4", !hammer_hit1}}},
        {.view = "zoom11", .back = "main5", .hints = {{"hint19", !hammer_hit2}}},
        {.view = "zoom12", .back = "main6", .hints = {{"hint15", hammer_hit2 && !puzzlesolved16}}},
        {.view = "zoom13", .back = "main6", .hints = {{"hint6", !hammer_hit4}}},
        {.view = "zoom14", .back = "main9", .hints = {{"hint16", hammer_hit4 && !puzzlesolved20}}},
        {.view = "zoom15", .back = "main4"},
        {.view = "zoom16",
         .back = "main7",
         .hints = {{"hint8", trunkReady}},
         .skippable = {{.shownWhen = trunkReady,
                        .skip = {set(puzzlesolved25), takeAway({message}), hide({"skip", "hint8"}),
                                 open("trunk", 500ms)}}}},

        {.view = "iner1", .entry = {set(Clue5_saw)}},
        {.view = "iner2", .hints = {{"hint3", !stick_hit1}}},
        {.view = "iner4", .entry = {set(open7)}},
        {.view = "iner6", .hints = {{"hint5", !hammer_hit3}}},
        {.view = "iner7", .hints = {{"hint18", !hammer_hit5}}},
        {.view = "iner10", .entry = {set(numpuzzlevar)}},
    };
}

// Items are listed by their saved numbers, which jump from 16 to 19. usedUp names the condition
// that ends an item's use: the roller's is the taking of the note peeled off it. The candle can be
// examined only once the lighter is taken, since iner6 is where the two meet.
LevelRules rules() {
    return {
        .WalkThrough_url_no = 3,
        .items = {mat, jug, bulb, blade, grater, candle, magnifier, roller, note, savingsBox, coin, remote, lighter,
                  litCandle, corkscrew, bottle, message, key},
        .examinable = {{{jug}, "iner1"},
                       {{grater}, "iner2"},
                       {{roller}, "iner3"},
                       {{note}, "iner4"},
                       {{savingsBox}, "iner5"},
                       {.items = {candle}, .view = "iner6", .needs = lighter.taken, .draggedToo = true},
                       {{bottle}, "iner7"},
                       {{message}, "iner10"}},
        .usedUp = {{{jug}, beef_hit1},
                   {{roller}, note.taken},
                   {{savingsBox}, coin.taken},
                   {{candle}, litCandle.taken},
                   {{bottle}, message.taken}},
        .views = views(),
        .objects = objects(),
    };
}

}  // namespace
}  // namespace brindlecove::level3

// Nothing here keeps the new object, so it passes to the caller. Level 4 defines the same
// function, so the two cannot be linked into one binary.
brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::LevelRoot(environment, brindlecove::level3::rules());
}
