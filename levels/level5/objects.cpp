/*
 * Lists the level's scene objects as data: each of four functions returns the rules for one room
 * or for the examined items, and objects() joins the lists. Small builders supply the recurring
 * shapes, so an entry states little more than its views, items, answers and flags. Entries never
 * call each other; they are linked by sharing names. One entry gives an item or sets a flag, and
 * another, often in a different room, asks for the same item or flag. Before renaming or dropping
 * a flag, item or view, look for its other uses in all four lists.
 */
#include "levels/level5/objects.h"

#include "level_framework/objects/dial_lock.h"
#include "level_framework/objects/drop_targets.h"
#include "level_framework/objects/simple_steps.h"
#include "levels/level5/data_5.h"
#include "levels/level5/sliding_puzzle.h"

namespace brindlecove::level5 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

/// Lets the player see the last wheel or item in its place before anything moves.
constexpr Duration beat = 500ms;

/// Is taken in its close-up, and only seen from the room.
ObjectRules looseItem(std::string_view object, std::string_view view, const Item& item) {
    // The name "oc" is shared with the openings below, whose `gives` entries pair it with the item
    // they hand over, so loose items and items found in furniture follow one naming rule in the
    // art.
    return {.object = object, .playedIn = {view}, .steps = {pickUp(item, "oc")}};
}

// Takes the lock by value, so that an entry can write it as a braced list and this function can
// complete it before moving it into the single step.
ObjectRules wheelLock(std::string_view object, std::string_view view, DialLock lock) {
    // Written after the entry has filled in the lock, so a turn sound given in an entry would be
    // overwritten here.
    lock.turnSound = "change";
    return {.object = object, .playedIn = {view}, .steps = {std::move(lock)}};
}

// Fixes the hit area to "f" and makes a single step, so it suits a place that accepts one item
// once. An object that wants two items in turn, like `frozenDoor`, has to spell out its steps
// itself.
ObjectRules dropTarget(std::string_view object, std::string_view view, const Item& item, Flag used, Opening opening) {
    return {.object = object,
            .playedIn = {view},
            .steps = {DropTarget{.item = item, .hitArea = "f", .used = used, .opening = std::move(opening)}}};
}

// Watches the part "mc" and records `opened`. The entries that use it need no inventory item,
// unlike those made with dropTarget().
ObjectRules opener(std::string_view object, std::string_view view, Flag opened, Opening opening) {
    return {.object = object,
            .playedIn = {view},
            .steps = {Opener{.target = "mc", .opened = opened, .opening = std::move(opening)}}};
}

/// A board's hollow both catches its item and shows it going in.
ItemBoard::Place hollow(std::string_view slot, Items fits, Flag filled) {
    // `slot` is used twice, so a hollow such as "i1" needs just one name in the art. `fits` may
    // hold several items, which is how two hollows can accept the same pair.
    return {.fits = std::move(fits), .hitArea = slot, .filled = filled, .plays = slot};
}

// Shows elsewhere what a board has received: the flag must be the one given to the matching
// hollow(). For example `dinkhit1` is filled by hollow "i1" of `pipeBoard` and drives `pipeSlot1`.
// No `playedIn` is set, because the object only mirrors the flag and is not played.
ObjectRules boardSlot(std::string_view object, Flag filled) {
    return {.object = object, .steps = {StatePicture{.when = filled}}};
}

// One chain through this room shows how entries depend on each other. `benchDrawer` gives the
// skates, which `bootCupboard` names under `takes`; that lock also needs `Clue_saw3`, set by
// `skatePatch` in examinedItems(). It gives `trefoilKey`, which `smokingRoomDoor` accepts, and the
// door's flag `i5_Hit` is in turn what shows `smokingRoomWay`.
std::vector<ObjectRules> hall() {
    // Both straight pipes fit both of the first two hollows, so the player may place them either
    // way round. `dinkhit1` and `dinkhit2` therefore tell which hollow is filled, not which pipe
    // is in it. The third hollow accepts only `bentPipe`, which comes from the tobacco cabinet in
    // smokingRoom().
    const Items straightPipes{ashtrayPipe, giftPipe};
    // Two puzzles here are split over two views. `weatherLock` is solved in "zoom3" and then shows
    // "zoom4", where `weatherBox` reveals the knife; `sleighPuzzle` in "zoom31" leads to
    // `sleighChest` in "zoom32" the same way. The solved flag joins the halves: the second
    // object's `needs` must name the flag that the first one sets.
    return {
        looseItem("newspaper", "zoom2", newspaper),
        looseItem("ashtrayPipe", "zoom9", ashtrayPipe),
        looseItem("giftPipe", "zoom10", giftPipe),
        opener("benchDrawer", "zoom5", puzzle_solvd4,
               {.sound = "Drawopen", .unlockFrame = 17, .gives = {{"oc", skates}}}),

        wheelLock("snowmanDrawer", "zoom1",
                  {.answer = {4, 2},
                   .needs = Clue_saw1,
                   .solved = num1_Corrected,
                   .opening = {.delay = beat,
                               .sound = "Drawopen",
                               .unlockFrame = 18,
                               .hides = {"hint11"},
                               .gives = {{"oc", magnifier}}}}),
        wheelLock("weatherLock", "zoom3",
                  {.answer = {2, 5, 1, 2, 4, 3, 5},
                   .needs = Clue_saw2,
                   .solved = num2_Corrected,
                   .takes = {newspaper},
                   .opening = {.hides = {"hint10"}, .then = {after(beat, {showView("zoom4")})}}}),
        {.object = "weatherBox",
         .playedIn = {"zoom4"},
         .steps = {Reveal{.needs = num2_Corrected,
                          .seen = box_opend1,
                          .opening = {.sound = "Drawopen", .unlockFrame = 15, .gives = {{"oc", knife}}}}}},
        wheelLock("bootCupboard", "zoom6",
                  {.answer = {6, 3, 9, 10},
                   .needs = Clue_saw3,
                   .solved = num3_Corrected,
                   .takes = {skates},
                   .opening = {.delay = beat,
                               .sound = "cupboard",
                               .unlockFrame = 15,
                               .hides = {"hint9"},
                               .gives = {{"oc", trefoilKey}}}}),
        wheelLock("gamesCupboard", "zoom23",
                  {.answer = {3, 2, 4, 1},
                   .needs = Clue_saw6,
                   .solved = num6_Corrected,
                   .takes = {cards},
                   .opening = {.delay = beat,
                               .sound = "cupboard",
                               .unlockFrame = 21,
                               .hides = {"hint5"},
                               .gives = {{"oc", scrap3}}}}),

        {.object = "pipeBoard",
         .playedIn = {"zoom14"},
         .steps = {ItemBoard{
             .places = {hollow("i1", straightPipes, dinkhit1), hollow("i2", straightPipes, dinkhit2),
                        hollow("i3", {bentPipe}, dinkhit3)},
             .solved = dinksolved1,
             .opening = {.delay = beat, .sound = "cupboard", .unlockFrame = 32, .gives = {{"oc", pointedRing}}}}}},
        boardSlot("pipeSlot1", dinkhit1),
        boardSlot("pipeSlot2", dinkhit2),
        boardSlot("pipeSlot3", dinkhit3),

        {.object = "sleighPuzzle",
         .playedIn = {"zoom31"},
         .steps = {SlidingPuzzle{
             .start = SlidingBoard({"..####", "P#.###", "###.##", "####.X"}),
             .solved = swap_solved1,
             .opening = {.hides = {"skip", "video1"}, .then = {after(beat, {showView("zoom32")})}}}}},
        {.object = "sleighChest",
         .playedIn = {"zoom32", "main1"},
         .steps = {Reveal{
             .needs = swap_solved1, .seen = box_opend3, .opening = {.sound = "Drawopen", .unlockFrame = 25}}}},
        {.object = "openChestWay", .shownWhen = swap_solved1},
        looseItem("lighter", "zoom32", lighter),

        dropTarget("smokingRoomDoor", "zoom7", trefoilKey, i5_Hit,
                   {.sound = "dooropen", .soundFrame = 24, .unlockFrame = 40}),
        {.object = "smokingRoomWay", .shownWhen = i5_Hit},
    };
}

// Each hollow of the two boards here lists one item, so unlike the pipes these have fixed places:
// `roundRing` goes in "i1", `squareRing` in "i2" and `pointedRing` in "i3". The pointed ring is
// the reward of `pipeBoard` in hall(), so the ring board waits on a puzzle of the other room.
std::vector<ObjectRules> smokingRoom() {
    // The four scraps of `paperBoard` come from three rooms: `scrap1` from the jacket here,
    // `scrap3` from `gamesCupboard` in hall(), `scrap2` and `scrap4` from cellar(). The way to
    // `scrap3` crosses all of them: `greatCask` gives `crownKey`, `crownCupboard` gives the cards,
    // and `gamesCupboard` takes those.
    return {
        looseItem("chessScroll", "zoom8", chessScroll),
        looseItem("swanRing", "zoom11", squareRing),
        looseItem("sofaRing", "zoom12", roundRing),
        looseItem("jacketScrap", "zoom17", scrap1),

        wheelLock("tobaccoCabinet", "zoom13",
                  {.answer = {1, 4, 3, 2},
                   .needs = Clue_saw4,
                   .solved = num4_Corrected,
                   .takes = {chessScroll},
                   .opening = {.delay = beat,
                               .sound = "cupboard",
                               .unlockFrame = 14,
                               .hides = {"hint8"},
                               .gives = {{"oc", bentPipe}}}}),
        dropTarget("crownCupboard", "zoom22", crownKey, i19_Hit,
                   {.sound = "cupboard", .soundFrame = 22, .unlockFrame = 49, .gives = {{"oc", cards}}}),

        {.object = "ringBoard",
         .playedIn = {"zoom15"},
         .steps = {ItemBoard{
             .places = {hollow("i1", {roundRing}, rinkhit1), hollow("i2", {squareRing}, rinkhit2),
                        hollow("i3", {pointedRing}, rinkhit3)},
             .solved = rinksolved1,
             .opening = {.delay = beat, .sound = "Drawopen", .unlockFrame = 22, .gives = {{"oc", chain}}}}}},
        boardSlot("ringSlot1", rinkhit1),
        boardSlot("ringSlot2", rinkhit2),
        boardSlot("ringSlot3", rinkhit3),

        {.object = "paperBoard",
         .playedIn = {"zoom30"},
         .steps = {ItemBoard{
             .places = {hollow("i1", {scrap1}, pinkhit1), hollow("i2", {scrap2}, pinkhit2),
                        hollow("i3", {scrap3}, pinkhit3), hollow("i4", {scrap4}, pinkhit4)},
             .solved = pinksolved1,
             .opening =
                 {.delay = beat, .sound = "slide", .soundFrame = 3, .unlockFrame = 35, .gives = {{"oc", crackers}}}}}},
        boardSlot("scrapSlot1", pinkhit1),
        boardSlot("scrapSlot2", pinkhit2),
        boardSlot("scrapSlot3", pinkhit3),
        boardSlot("scrapSlot4", pinkhit4),

        dropTarget("cellarDoor", "zoom16", heartKey, i23_Hit,
                   {.sound = "dooropen", .soundFrame = 26, .unlockFrame = 36}),
        {.object = "cellarWay", .shownWhen = i23_Hit},
    };
}

// `owlScroll` leads to `owlSafe`, whose `ironKey` opens `floorHatch`. The hatch gives nothing
// itself but shows "zoom20", the one view in which `hatchScrap` can be taken. `starChest` differs
// from the other wheel locks in needing allStarsSeen() instead of a single clue flag, and in
// setting `box_opend2` besides its own solved flag.
std::vector<ObjectRules> cellar() {
    // `frozenDoor` has two steps on the same hit area "f", listed in the order of use: crackers
    // first, then the lighter. The first opening stops at frame 2, and the second leads on to
    // "zoom34". That is the only view in which `fireworks` plays, and its consequence ends the
    // level after `beat`.
    return {
        looseItem("owlScroll", "zoom28", owlScroll),
        looseItem("hatchScrap", "zoom20", scrap2),

        wheelLock(
            "owlSafe", "zoom18",
            {.answer = {5, 7, 5},
             .needs = Clue_saw8,
             .solved = num8_Corrected,
             .takes = {owlScroll},
             .opening =
                 {.delay = beat, .sound = "slide", .unlockFrame = 19, .hides = {"hint7"}, .gives = {{"oc", ironKey}}}}),
        dropTarget("floorHatch", "zoom19", ironKey, i14_Hit, {.unlockFrame = 54, .then = {showView("zoom20")}}),
        wheelLock("greatCask", "zoom21",
                  {.answer = {2, 4, 3, 6},
                   .needs = Clue_saw5,
                   .solved = num5_Corrected,
                   .opening = {.delay = beat, .unlockFrame = 20, .hides = {"hint6"}, .gives = {{"oc", crownKey}}}}),
        wheelLock("starChest", "zoom29",
                  {.answer = {4, 3, 2, 1},
                   .needs = allStarsSeen(),
                   .solved = num7_Corrected,
                   .opening = {.delay = beat,
                               .unlockFrame = 31,
                               .hides = {"hint4"},
                               .gives = {{"oc", scrap4}},
                               .sets = {box_opend2}}}),

        {.object = "frozenDoor",
         .playedIn = {"zoom33"},
         .steps = {DropTarget{.item = crackers, .hitArea = "f", .used = i21_Hit, .opening = {.last = 2}},
                   DropTarget{.item = lighter,
                              .hitArea = "f",
                              .used = i22_Hit,
                              .opening = {.unlockFrame = staysLocked, .then = {showView("zoom34")}}}}},
        // The record is left for the score screen to clear, so a game cut off before it has its ending again.
        {.object = "fireworks",
         .playedIn = {"zoom34"},
         .steps = {Consequence{
             .opening = {.sound = "fireworks", .unlockFrame = staysLocked, .then = {endLevel(beat)}}}}},
    };
}

// Items studied in close-up mostly turn into clues for wheel locks: `forecast` sets `Clue_saw2`
// for `weatherLock`, `skatePatch` sets `Clue_saw3` for `bootCupboard`, `chessChart` sets
// `Clue_saw4` for `tobaccoCabinet` and `moonChart` sets `Clue_saw8` for `owlSafe`. The locket
// instead gives `heartKey`, which `cellarDoor` accepts.
std::vector<ObjectRules> examinedItems() {
    // Where a hint is hidden at a set frame, that frame is one after the unlocking frame: 50 and
    // 51, 43 and 44. Change the two together.
    return {
        dropTarget("forecast", "iner1", magnifier, i1_Hit,
                   {.unlockFrame = 50, .hides = {"hint1"}, .hideFrame = 51, .sets = {Clue_saw2}}),
        dropTarget("skatePatch", "iner2", knife, i3_Hit,
                   {.unlockFrame = 43, .hides = {"hint2"}, .hideFrame = 44, .sets = {Clue_saw3}}),
        opener("chessChart", "iner3", puzzle_solvd1, {.unlockFrame = 32, .sets = {Clue_saw4}}),
        opener("locket", "iner4", puzzle_solvd2, {.unlockFrame = 38, .gives = {{"oc", heartKey}}}),
        opener("moonChart", "iner6", puzzle_solvd5, {.unlockFrame = 32, .sets = {Clue_saw8}}),
    };
}

}  // namespace

// Builds all four lists anew on each call and returns them by value, so the caller owns the
// result.
std::vector<ObjectRules> objects() {
    return joined({hall(), smokingRoom(), cellar(), examinedItems()});
}

}  // namespace brindlecove::level5
