/*
 * Builds the table of things to press, open and unlock in level 4, each an ObjectRules. Small
 * helpers fill in the delays, sounds and press events that many objects share; one function per
 * group lists its objects, and objects() joins the lists. Flags and items tie the groups together:
 * one object sets a flag or gives an item that another, often in a different room, names as its
 * need or its key. A flag or item changed in one entry therefore has to be followed to the others
 * that use it.
 */
#include "levels/level4/objects.h"

#include "level_framework/objects/dial_lock.h"
#include "level_framework/objects/drop_targets.h"
#include "level_framework/objects/sequence_lock.h"
#include "level_framework/objects/simple_steps.h"
#include "levels/level4/clues.h"
#include "levels/level4/light_switch.h"
#include "levels/level4/star_toggle.h"
#include "levels/level4/swap_boards.h"

namespace brindlecove::level4 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

constexpr Duration pressDelay = 200ms;
// The longer wait, for locks: lockDoor() uses it, as do the tile board and the cracker locker. The
// star cupboard is a lock too, but keeps `pressDelay`.
constexpr Duration lockDelay = 300ms;

// Covers the plain case of one step in one view. An object with two views, two steps or a
// `shownWhen` is written out in full or goes through member().
ObjectRules inView(std::string_view view, std::string_view object, Step step) {
    return {.object = object, .playedIn = {view}, .steps = {std::move(step)}};
}

/// Opens a moment after a press on its button, which makes no sound of its own.
Opener pushed(std::string_view button, Flag opened, Opening opening) {
    // Replaces any delay already in `opening`, so an entry can't get a different wait by setting
    // `.delay` itself.
    opening.delay = pressDelay;
    return {.target = button, .on = Event::Press, .opened = opened, .opening = std::move(opening)};
}

/// The same, with a click to hear.
Opener clicked(std::string_view button, Flag opened, Opening opening = {}) {
    // Goes through pushed() to get the same 200 ms. `pressSound` is separate from the opening's
    // own `sound`: the mailbox door has "click" for the press and "copen" for its opening.
    Opener opener = pushed(button, opened, std::move(opening));
    opener.pressSound = "click";
    return opener;
}

/// What a lock or an opener reveals is taken on the press, as the lock itself answers it; items that lie about
/// openly are taken on the click.
Offer handedOver(std::string_view target, const Item& item) {
    return {.target = target, .item = item, .on = Event::Press};
}

/// The usual opening of a number lock: its door swings, and there is one item behind it.
Opening lockDoor(int unlockFrame, std::string_view hint, Offer inside, int soundFrame = 3) {
    // Fits a lock with one hint to hide and one item to give. For the key safe, lockDoor(7,
    // "hint13", ...) means a wait of 300 ms, the sound at frame 3 and unlocking at frame 7; the
    // balloon locker passes 2 to have its sound a frame earlier. Locks with another sound or more
    // to hide spell out their Opening.
    return {.delay = lockDelay,
            .sound = "copen",
            .soundFrame = soundFrame,
            .unlockFrame = unlockFrame,
            .hides = {hint},
            .gives = {std::move(inside)}};
}

/// One of a set, which has its place in the set's inner view once it has been taken.
ObjectRules member(std::string_view view, std::string_view object, const Item& item, Step step) {
    // Reuses the item's own `taken` flag, so the set needs no flags of its own to know which
    // places are filled.
    return {.object = object, .playedIn = {view}, .shownWhen = item.taken, .steps = {std::move(step)}};
}

// These entries form a chain. The mailbox gives the letter, whose inner view gives the bank card;
// pressing that card sets `clue_seen1`, which the key safe (5, 3, 4) needs. The safe gives the car
// key, the boot the rod, and the rod the house key, which sets `key_hitted2` at the front door.
// The dog stands apart and gives the first of the four whistles.
std::vector<ObjectRules> driveway() {
    return {
        {.object = "arrival",
         .playedIn = {"main1"},
         .steps = {Reveal{.seen = anim_over1, .opening = {.last = 142, .unlockFrame = 141}},
                   StatePicture{.when = key_hitted2}}},
        inView("zoom1", "mailbox",
               clicked("door", door_click, {.sound = "copen", .unlockFrame = 5, .gives = {handedOver("pt1", letter)}})),
        inView("zoom2", "keySafe",
               DialLock{.answer = {5, 3, 4},
                        .on = Event::Press,
                        .needs = clue_seen1,
                        .solved = puzzlesolved1,
                        .takes = {bankCard},
                        .opening = lockDoor(7, "hint13", handedOver("pt3", carKey))}),
        inView(
            "zoom3", "carBoot",
            DropTarget{
                .item = carKey,
                .hitArea = "khit",
                .used = key_hitted1,
                .opening = {.sound = "copen", .soundFrame = 19, .unlockFrame = 26, .gives = {handedOver("pt4", rod)}}}),
        inView("zoom4", "snaggedKey",
               DropTarget{.item = rod,
                          .hitArea = "rhit",
                          .used = rod_hitted,
                          .opening = {.unlockFrame = 37, .hides = {"hint1"}, .gives = {handedOver("pt5", houseKey)}}}),
        inView("zoom5", "frontDoor",
               DropTarget{.item = houseKey,
                          .hitArea = "khit",
                          .used = key_hitted2,
                          .opening = {.sound = "door_open", .soundFrame = 18, .unlockFrame = 25}}),
        inView("zoom17", "dog",
               pushed("pot", dog_hitted, {.unlockFrame = 8, .gives = {handedOver("pt17", heartWhistle)}})),
    };
}

// Three crackers are picked up openly here and the checked one comes from behind the flower pot.
// The two playroom door objects, in "main2" and "zoom16", share `door2_click`, so opening either
// counts for both. The tile board is the one dial lock here without a `needs`; its 22 numbers are
// 2, 4, 3 seven times over and a final 2.
std::vector<ObjectRules> partyRoom() {
    // Serves as both the buttons and the code, so the answer is S1, S2, S3, S4 in turn. Reordering
    // this list changes the answer as well.
    const Names lamps{"S1", "S2", "S3", "S4"};
    return {
        inView("zoom6", "cake", pickUp(cake)),
        inView("zoom7", "knife", pickUp(knife)),
        inView("zoom18", "shelfStar", pickUp(star)),
        inView("zoom20", "stripedCracker", pickUp(stripedCracker)),
        inView("zoom21", "dottedCracker", pickUp(dottedCracker)),
        inView("zoom22", "zigzagCracker", pickUp(zigzagCracker)),
        inView("zoom23", "flowerVase", clicked("vase", vase_click, {.sound = "slide", .unlockFrame = 11})),
        inView("zoom23", "flowerPot",
               pushed("pot", pot_click,
                      {.sound = "slide", .unlockFrame = 11, .gives = {handedOver("pt23", checkedCracker)}})),
        inView("main2", "playroomDoor", pushed("door2", door2_click, {.sound = "door_open", .unlockFrame = 8})),
        inView("zoom16", "playroomDoorClose", pushed("door2", door2_click, {.unlockFrame = 21})),

        inView("zoom8", "cakeCupboard",
               DialLock{.answer = {3, 2, 2, 2, 2, 2},
                        .on = Event::Press,
                        .needs = clue_seen2,
                        .solved = puzzlesolved2,
                        .takes = {cakePiece},
                        .opening = lockDoor(7, "hint6", handedOver("pt9", crownCard))}),
        inView("zoom10", "trainChest",
               DialLock{.answer = {6, 7, 3},
                        .on = Event::Press,
                        .needs = clue_seen4,
                        .solved = puzzlesolved4,
                        .opening = lockDoor(6, "hint7", handedOver("pt13", flowerCard))}),
        inView("zoom26", "piano",
               DialLock{.answer = {3, 2, 4, 1},
                        .on = Event::Press,
                        .needs = whistlesBlown(),
                        .solved = puzzlesolved9,
                        .takes = whistles(),
                        .opening = lockDoor(6, "hint11", handedOver("pt26", moonPaper))}),
        inView("zoom25", "tileBoard",
               DialLock{.answer = {2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2},
                        .on = Event::Press,
                        .glowWhenRight = Glow{.blur = {20, 20}, .strength = 2, .inner = true},
                        .solved = puzzlesolved8,
                        .opening = {.delay = lockDelay,
                                    .unlockFrame = 10,
                                    .hides = {"hint14", "skip2", "video2"},
                                    .gives = {handedOver("pt25", moonWhistle)}}}),
        inView("zoom19", "starCupboard",
               SequenceLock{.buttons = lamps,
                            .code = lamps,
                            .on = Event::Press,
                            .needs = clue_seen6,
                            .solved = puzzlesolved6,
                            .takes = {star},
                            .opening = {.delay = pressDelay,
                                        .sound = "slide",
                                        .unlockFrame = 10,
                                        .hides = {"hint4"},
                                        .gives = {handedOver("pt19", starWhistle)}}}),
        inView("zoom15", "sprayCabinet",
               DropTarget{.item = heartKey,
                          .hitArea = "khit",
                          .used = key_hitted3,
                          .opening = {.sound = "copen",
                                      .soundFrame = 16,
                                      .unlockFrame = 20,
                                      .gives = {handedOver("pt15", spray)}}}),
    };
}

// The post box takes four cards, gathered from the cake cupboard, the train chest, the wrapped
// gift and the balloon locker, and gives the heart key for the spray cabinet back in partyRoom().
// The two light switches name each other as `twin`, so renaming one object means changing both
// entries. The swap boards need the sun paper from the theatre drawer and the moon paper from the
// piano, and give the key to the bedroom.
std::vector<ObjectRules> playroom() {
    return {
        inView("zoom11", "stoolGift", pickUp(gift)),
        inView("zoom13", "balloonLocker",
               DialLock{.answer = {3, 1, 2, 7},
                        .on = Event::Press,
                        .needs = clue_seen3,
                        .solved = puzzlesolved3,
                        .opening = lockDoor(6, "hint8", handedOver("pt12", mainCard), 2)}),
        inView("zoom14", "postBox",
               DialLock{.answer = {6, 7, 4},
                        .on = Event::Press,
                        .needs = cardsRead(),
                        .solved = puzzlesolved5,
                        .takes = {crownCard, fishCard, flowerCard, mainCard},
                        .opening = lockDoor(7, "hint9", handedOver("pt14", heartKey))}),
        inView("zoom24", "crackerLocker",
               DialLock{.answer = {1, 3, 2, 4},
                        .on = Event::Press,
                        .needs = clue_seen7,
                        .solved = puzzlesolved7,
                        .takes = crackers(),
                        .opening = {.delay = lockDelay,
                                    .sound = "slide",
                                    .unlockFrame = 8,
                                    .hides = {"hint10"},
                                    .gives = {handedOver("pt24", boltWhistle)}}}),

        // The way back from the lit theatre passes the wall switch, so the clue counts even if the light is put out.
        {.object = "wallSwitch",
         .playedIn = {"zoom27", "main3"},
         .steps = {LightSwitch{.pressSound = "click",
                               .seenOn = clue_seen10,
                               .thrown = {when(!puzzlesolved10, {showView("zoom28")})},
                               .twin = "footSwitch"}}},
        inView("main3", "footSwitch", LightSwitch{.twin = "wallSwitch"}),
        inView("zoom29", "theatreDrawer",
               DialLock{.answer = {5, 6, 8, 7},
                        .on = Event::Press,
                        .needs = theatreSeen(),
                        .solved = puzzlesolved10,
                        .opening = lockDoor(6, "hint12", handedOver("pt27", sunPaper))}),

        inView("zoom30", "swapBoards",
               SwapBoards{.boards = {{"M", "m", piece_seen1, success1, sunPaper},
                                     {"P", "p", piece_seen2, success2, moonPaper}},
                          .opening = {.delay = 500ms,
                                      .sound = "copen",
                                      .soundFrame = 3,
                                      .unlockFrame = 8,
                                      .hides = {"hint5", "skip", "video1"},
                                      .gives = {handedOver("pt28", rocketKey)}}}),
        inView("zoom31", "bedroomDoor",
               DropTarget{.item = rocketKey,
                          .hitArea = "khit",
                          .used = finalkey_hitted,
                          .opening = {.sound = "door_open", .soundFrame = 16, .unlockFrame = 20}}),
    };
}

// The boy's first step waits for `finalkey_hitted`, which the bedroom door sets when the rocket
// key is used. The second takes the spray from partyRoom()'s cabinet, and its opening ends the
// level, so nothing may be listed after it that the player still has to do.
std::vector<ObjectRules> bedroom() {
    return {
        {.object = "boy",
         .playedIn = {"main4"},
         .steps = {Reveal{.needs = finalkey_hitted, .seen = anim_over2, .opening = {.last = 93, .unlockFrame = 92}},
                   DropTarget{.item = spray,
                              .hitArea = "shit",  // "spray hit"
                              .used = spray_hitted,
                              .opening = {.unlockFrame = 162, .hides = {"hint3"}, .then = {endLevel()}}}}},
    };
}

// Close looks at items, where several clues are set: the star toggle sets `clue_seen6` for the
// star cupboard, and the bank card `clue_seen1` for the key safe. The crown, fish and flower cards
// share "iner6", while the main card has "iner7" to itself. The entries for the cracker box have
// neither views nor steps, as they are only shown or hidden by a flag.
std::vector<ObjectRules> innerViews() {
    return {
        inView("iner1", "envelope",
               clicked("letter", letter_click, {.unlockFrame = 30, .gives = {handedOver("pt2", bankCard)}})),
        inView("iner2", "bankCard", clicked("card", card_click, {.sets = {clue_seen1}})),
        inView("iner3", "wholeCake",
               DropTarget{.item = knife,
                          .hitArea = "khit",
                          .used = knife_hitted,
                          .opening = {.unlockFrame = 40,
                                      .hides = {"hint2"},
                                      .hideFrame = 41,
                                      .gives = {handedOver("pt8", cakePiece)}}}),
        inView("iner5", "wrappedGift",
               clicked("gift", gift_click, {.unlockFrame = 14, .gives = {handedOver("pt11", fishCard)}})),
        inView("iner7", "mainCard", clicked("greet", greet_click, {.unlockFrame = 9, .sets = {clue5}})),
        inView("iner8", "starToggle", StarToggle{.clueFrame = 4, .seen = clue_seen6}),

        member("iner6", "crownCard", crownCard, clicked("greet1", greet1_click, {.unlockFrame = 8})),
        member("iner6", "fishCard", fishCard, clicked("greet2", greet2_click, {.unlockFrame = 4})),
        member("iner6", "flowerCard", flowerCard, clicked("greet3", greet3_click, {.unlockFrame = 4})),

        {.object = "stripedInBox", .shownWhen = stripedCracker.taken},
        {.object = "dottedInBox", .shownWhen = dottedCracker.taken},
        {.object = "zigzagInBox", .shownWhen = zigzagCracker.taken},
        {.object = "checkedInBox", .shownWhen = checkedCracker.taken},
        {.object = "crackerNumbers", .shownWhen = clue_seen7},

        member("iner10", "heartWhistle", heartWhistle, clicked("w1", w1_click)),
        member("iner10", "starWhistle", starWhistle, clicked("w2", w2_click)),
        member("iner10", "boltWhistle", boltWhistle, clicked("w3", w3_click)),
        member("iner10", "moonWhistle", moonWhistle, clicked("w4", w4_click)),
    };
}

}  // namespace

std::vector<ObjectRules> objects() {
    // A new group's function has to be added to this list, or its objects never reach the level.
    return joined({driveway(), partyRoom(), playroom(), bedroom(), innerViews()});
}

}  // namespace brindlecove::level4
