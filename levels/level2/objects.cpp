/*
 * Builds level 2's puzzles as tables of data, one list for each of the three places and one for
 * the items examined close up, and joins them for the level's rules. An entry names its object
 * and, where it has them, the views it is played in, the steps that solve it or the condition that
 * shows it. The entries are linked through flags and items: what one opening sets or gives is what
 * another needs, takes or has dropped on it. These chains cross from list to list, so a changed
 * flag or item has to be followed through all four and through the views in level2.cpp.
 */
#include "levels/level2/objects.h"

#include "level_framework/objects/dial_lock.h"
#include "level_framework/objects/drop_targets.h"
#include "level_framework/objects/rotation_puzzle.h"
#include "level_framework/objects/sequence_lock.h"
#include "level_framework/objects/simple_steps.h"
#include "levels/level2/data_2.h"
#include "levels/level2/swap_puzzle.h"
#include "levels/level2/timing_puzzle.h"

namespace brindlecove::level2 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

/// How long the right answer stays in sight before its lock opens.
constexpr Duration dialDelay = 400ms;
// The rotation and swap puzzles use this one, while each dial lock uses dialDelay. The beehive's
// opening names no delay.
constexpr Duration tileDelay = 300ms;

// The jewel box sets clue1_saw, which the linen press needs for the hairdryer. The window seat
// needs no clue and gives the screwdriver. Using the screwdriver on the hairdryer, in
// examinedItems(), sets clue12_saw for the key cupboard. The key from there is used on door1, and
// hammer_hit then shows the arrow to the parlour.
std::vector<ObjectRules> dressingRoom() {
    // In the window seat, places 2 and 3 belong to the first two rings and 5 and 6 to the last
    // two, so a piece can pass from ring to ring. Turning only moves pieces, so start and goal
    // must hold the same ones: four 1s and four 2s in each. The key cupboard takes the hairdryer,
    // but it needs clue12_saw, which comes from the hairdryer itself, so by then that item has
    // done its work.
    return {
        {.object = "jewelBox",
         .playedIn = {"zoom1"},
         .steps = {Opener{.target = "box",
                          .opened = box_opened,
                          .opening = {.sound = "cupboard", .unlockFrame = 18, .sets = {clue1_saw}}}}},
        {.object = "linenPress",
         .playedIn = {"zoom2"},
         .steps = {DialLock{.answer = {2, 1, 4, 3},
                            .needs = clue1_saw,
                            .solved = num1_Corrected,
                            .opening = {.delay = dialDelay,
                                        .sound = "cupboard",
                                        .unlockFrame = 19,
                                        .hides = {"hint6"},
                                        .gives = {{"hairdrier", hairdryer}}}}}},
        {.object = "windowSeat",
         .playedIn = {"zoom3", "main1"},
         .steps = {RotationPuzzle{.rings = {{1, 2, 3, 4}, {2, 5, 6, 3}, {5, 7, 8, 6}},
                                  .start = {1, 2, 1, 2, 1, 2, 2, 1},
                                  .goal = {1, 1, 2, 2, 1, 2, 1, 2},
                                  .solved = num2_Corrected,
                                  .opening = {.delay = tileDelay,
                                              .sound = "slide",
                                              .unlockFrame = 29,
                                              .hides = {"hint7"},
                                              .gives = {{"mc", screwdriver}}}}}},
        {.object = "keyCupboard",
         .playedIn = {"zoom4"},
         .steps = {DialLock{.answer = {1, 2, 3},
                            .needs = clue12_saw,
                            .solved = num3_Corrected,
                            .takes = {hairdryer},
                            .opening = {.delay = dialDelay,
                                        .sound = "slide",
                                        .unlockFrame = 14,
                                        .hides = {"hint8"},
                                        .gives = {{"hammer", doorKey}}}}}},
        {.object = "door1",
         .playedIn = {"zoom6"},
         .steps = {DropTarget{.item = doorKey, .used = hammer_hit, .opening = {.unlockFrame = 34}}}},
        {.object = "parlourArrow", .shownWhen = hammer_hit},
    };
}

// The dresser needs a clue from either side of the garden door: clue4_saw from the lit candle and
// clue2_saw from the shed's blind. It gives the billing machine, whose code needs clue6_saw. The
// letter cupboard sets that flag, and so does entering zoom18, so either way will do. The
// machine's receipt then leads to the canteen and the silver fork.
std::vector<ObjectRules> parlour() {
    // A lock that takes an item needs the flag set in that item's own close-up: clue13_saw for the
    // billing machine at the canteen, fork_hit for the silver fork at the knife box. With a weaker
    // need, the item could be taken before it had given its clue.
    return {
        {.object = "candle",
         .playedIn = {"zoom9"},
         .steps = {DropTarget{.item = firestick,
                              .used = firestick_hit,
                              .opening = {.unlockFrame = 74, .hides = {"hint10"}, .sets = {clue4_saw}}}}},
        {.object = "dresserDrawer",
         .playedIn = {"zoom10", "main2"},
         .steps = {DialLock{.answer = {1, 3, 2, 3},
                            .needs = clue2_saw && clue4_saw,
                            .solved = num4_Corrected,
                            .opening = {.delay = dialDelay,
                                        .sound = "drawer",
                                        .unlockFrame = 19,
                                        .hides = {"hint12"},
                                        .gives = {{"machine", billingMachine}}}}}},
        {.object = "letterCupboard",
         .playedIn = {"zoom13", "main2"},
         .steps = {DialLock{
             .answer = {4, 2, 3, 1},
             .needs = clue5_saw,
             .solved = num5_Corrected,
             .opening =
                 {.delay = dialDelay, .sound = "slide", .unlockFrame = 9, .hides = {"hint13"}, .sets = {clue6_saw}}}}},
        {.object = "canteen",
         .playedIn = {"zoom14", "main2"},
         .steps = {DialLock{.answer = {1, 2, 3, 4, 5},
                            .needs = clue13_saw,
                            .solved = num6_Corrected,
                            .takes = {billingMachine},
                            .opening = {.delay = dialDelay, .hides = {"hint14"}, .gives = {{"fork1", silverFork}}}}}},
        {.object = "gardenDoor",
         .playedIn = {"zoom15"},
         .steps = {Opener{.target = "door2", .opened = door2_opened, .opening = {.unlockFrame = 15}}}},
        {.object = "gardenArrow", .shownWhen = door2_opened},
        {.object = "weatherHouse",
         .playedIn = {"zoom19", "main2"},
         .steps = {DialLock{
             .answer = {4, 2, 1, 3},
             .needs = clue7_saw && clue8_saw && clue9_saw && clue10_saw,
             .solved = num7_Corrected,
             .opening =
                 {.delay = dialDelay, .sound = "slide", .unlockFrame = 6, .hides = {"hint15"}, .sets = {clue11_saw}}}}},
        {.object = "locker",
         .playedIn = {"zoom21"},
         .steps = {DropTarget{
             .item = chestKey,
             .hitArea = "k1",
             .used = key1_hit,
             .opening = {.sound = "drawer", .soundFrame = 21, .unlockFrame = 39, .gives = {{"shavol", shovel}}}}}},
        {.object = "knifeBox",
         .playedIn = {"zoom23"},
         .steps = {DialLock{.answer = {3, 2, 1},
                            .needs = fork_hit,
                            .solved = num9_Corrected,
                            .takes = {silverFork},
                            .opening = {.delay = dialDelay,
                                        .sound = "slide",
                                        .unlockFrame = 24,
                                        .hides = {"hint17"},
                                        .gives = {{"knife", knife}}}}}},
    };
}

// The beehive needs clue3_saw, set on entering zoom7 in the parlour, and gives the matchbox. Later
// the knot garden's key opens the locker for the shovel, the shovel brings up the golden fork at
// the tree, and the knife won with the forks gets the remote from the screen. The names knotGarden
// and fountain are also used as plain strings, in the skip of zoom20 and in the pump switch's
// resync, so a renamed object must be renamed there too.
std::vector<ObjectRules> garden() {
    // The knot garden's goal puts one value on the first three places of each path: 4 on places 1
    // to 3, 1 on 4 to 6, 3 on 7 to 9 and 2 on 10 to 12. Places 13 to 17 hold 5 from the start.
    // Swapping adds and removes nothing, so start must hold the same pieces as goal. The gate has
    // two flags: key2_hit for the key's use, and key2A_hit, set by the opening. The ending hangs
    // on the second and is played in main3, the view that door3 shows.
    return {
        {.object = "beehive",
         .playedIn = {"zoom8"},
         .steps = {TimingPuzzle{
             .loops = {{"n1", 14, 17}, {"n2", 32, 43}, {"n3", 48, 4}, {"n4", 10, 19}},
             .needs = clue3_saw,
             .solved = num3A_Corrected,
             .opening = {.sound = "slide", .unlockFrame = 14, .hides = {"hint9"}, .gives = {{"matchbox", matchbox}}}}}},
        {.object = "beeWindows", .shownWhen = clue3_saw},
        {.object = "shedBlind",
         .playedIn = {"zoom11"},
         .steps = {Opener{.target = "roller", .opened = tch, .opening = {.unlockFrame = 14, .sets = {clue2_saw}}}}},

        {.object = "pumpSwitch",
         .playedIn = {"zoom16"},
         .steps = {Opener{.opened = switchon, .opening = {.then = {resync("fountain")}}}}},
        {.object = "fountain", .steps = {StatePicture{.when = switchon}}},
        {.object = "fountainJets", .steps = {StatePicture{.when = switchon}}},

        {.object = "knotGarden",
         .playedIn = {"zoom20", "main3"},
         .steps = {SwapPuzzle{.paths = {{1, 2, 3, 13, 17}, {4, 5, 6, 14, 17}, {9, 8, 7, 15, 17}, {12, 11, 10, 16, 17}},
                              .start = {3, 2, 1, 3, 4, 2, 4, 1, 4, 2, 1, 3, 5, 5, 5, 5, 5},
                              .goal = {4, 4, 4, 1, 1, 1, 3, 3, 3, 2, 2, 2, 5, 5, 5, 5, 5},
                              .needs = clue11_saw,
                              .solved = num11_Corrected,
                              .opening = {.delay = tileDelay,
                                          .sound = "slide",
                                          .unlockFrame = 13,
                                          .hides = {"hint16", "skip", "video1"},
                                          .gives = {{"key1", chestKey}}}}}},
        {.object = "grille", .shownWhen = !clue11_saw},

        {.object = "tree",
         .playedIn = {"zoom22"},
         .steps = {DropTarget{.item = shovel,
                              .used = shavol_hit,
                              .opening = {.unlockFrame = 59, .hides = {"hint3"}, .gives = {{"fork2", goldenFork}}}}}},
        {.object = "screen",
         .playedIn = {"zoom24"},
         .steps = {DropTarget{.item = knife,
                              .used = knife_hit,
                              .opening = {.unlockFrame = 25, .hides = {"hint5"}, .gives = {{"remote", remote}}}}}},
        {.object = "door3",
         .playedIn = {"zoom25"},
         .steps = {DropTarget{.item = gateKey,
                              .used = key2_hit,
                              .opening = {.unlockFrame = 35, .sets = {key2A_hit}, .then = {showView("main3")}}}}},
        {.object = "ending",
         .playedIn = {"main3"},
         .steps = {Consequence{.of = key2A_hit, .opening = {.unlockFrame = staysLocked, .then = {endLevel(500ms)}}}}},
    };
}

// These close-ups turn a carried item into a clue or another item, and are reached through the
// examinable list in level2.cpp. Their views, iner1 to iner5, must match the names given there.
std::vector<ObjectRules> examinedItems() {
    // For the hairdryer and the fork, hideFrame is one past unlockFrame, 25 after 24 and 11 after
    // 10, so a change to one calls for a look at the other. The billing machine's code is an
    // ordered list of button names, n5, n6, n4, n1, and each must also be among its buttons. The
    // struck match replaces the matchbox, in step with usedUp in level2.cpp.
    return {
        {.object = "drier",
         .playedIn = {"iner1"},
         .steps = {DropTarget{
             .item = screwdriver,
             .used = screw_hit,
             .opening = {.unlockFrame = 24, .hides = {"hint1"}, .hideFrame = 25, .sets = {clue12_saw}}}}},
        {.object = "billingMachine",
         .playedIn = {"iner2"},
         .steps = {SequenceLock{.buttons = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"},
                                .code = {"n5", "n6", "n4", "n1"},
                                .feedback = SequenceLock::Feedback::Animates,
                                .pressSounds = {"click", "arrowsnd"},
                                .needs = clue6_saw,
                                .deadWithoutClue = true,
                                .solved = num10_Corrected,
                                .opening = {.unlockFrame = 17, .hides = {"hint2"}, .sets = {clue13_saw}}}}},
        {.object = "fork1",
         .playedIn = {"iner3"},
         .steps = {DropTarget{
             .item = goldenFork,
             .used = fork_hit,
             .opening = {.unlockFrame = 10, .hides = {"hint4"}, .hideFrame = 11, .sets = {clue14_saw}}}}},
        {.object = "remoteTurn", .playedIn = {"iner4"}, .steps = {Opener{.target = "remote", .opened = remote_turned}}},
        {.object = "remoteCover",
         .playedIn = {"iner4"},
         .steps = {Opener{
             .target = "back", .opened = bck_opened, .opening = {.unlockFrame = 14, .gives = {{"key2", gateKey}}}}}},
        {.object = "matchStrike",
         .playedIn = {"iner5"},
         .steps = {Opener{.target = "firestick",
                          .opened = fired,
                          .opening = {.unlockFrame = 22,
                                      .gives = {{.target = "firestick", .item = firestick, .replaces = {matchbox}}}}}}},
    };
}

}  // namespace

// The one way to the four lists, which are private to this source file. Each call builds them
// anew, so the caller gets a vector of its own.
std::vector<ObjectRules> objects() {
    return joined({dressingRoom(), parlour(), garden(), examinedItems()});
}

}  // namespace brindlecove::level2
