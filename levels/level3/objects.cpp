/*
 * Builds the table of what can be pressed, dialled or given an item in level 3, as plain data for
 * the level's rules. lock, spending and container fill in what many entries share, four functions
 * list the entries by area, and objects() joins them. The entries are tied together by flags and
 * items: the mat from the basket sets cloth_hit1 on the puddle, that flag lets the kitchen
 * cupboard be dialled, and the cupboard gives the jug. Changing a flag or a prize therefore
 * changes the order of play, and the hints in level3.cpp test the same flags.
 */
#include "levels/level3/objects.h"

#include "level_framework/objects/dial_lock.h"
#include "level_framework/objects/drop_targets.h"
#include "level_framework/objects/simple_steps.h"
#include "levels/level3/data_3.h"

namespace brindlecove::level3 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

/// Whatever can be taken is the child of this name of what holds it.
constexpr std::string_view prize = "pt1";

/// Every lock here waits a moment before it opens, and has one item inside.
ObjectRules lock(std::string_view object, std::string_view view, const Item& inside, DialLock dials) {
    // The delay and the prize are overwritten, so an entry that sets them itself loses its values.
    // The removal of takes is appended instead, which keeps the step that spending may already
    // have put into then. All of this has to happen before dials is moved into the steps.
    dials.opening.delay = 300ms;
    dials.opening.gives = {{prize, inside}};
    dials.opening.then.push_back(takeAway(dials.takes));
    return {.object = object, .playedIn = {view}, .steps = {std::move(dials)}};
}

/// The item that carried a lock's clue goes as the opening starts, or at the next look if that was cut short.
Opening spending(const Item& clue, Opening opening) {
    // Both lists are replaced, so the opening passed in must not bring cues or then steps of its
    // own. The cue is placed on the opening's first frame: the side table has from = 2, so the
    // note goes at frame 2.
    opening.cues = {{opening.from, {takeAway({clue})}}};
    opening.then = {takeAway({clue})};
    return opening;
}

/// Opens at a press, and has an item inside.
ObjectRules container(std::string_view object, std::string_view view, Flag opened, const Item& inside) {
    // There is no condition here, so such an object can be opened as soon as its view is reached.
    // Each needs a flag of its own, because that flag records that it is open.
    return {.object = object,
            .playedIn = {view},
            .steps = {Opener{.on = Event::Press, .opened = opened, .opening = {.gives = {{prize, inside}}}}}};
}

// Steps of one object share its timeline. The vase breaks up to frame 24, its flowers move up to
// 35, and the mat's step hides its hint at 89, so these numbers have to keep rising. The puddle's
// spot waits for open2, the flag of the second step. On the screen the blade's step ends at 17,
// and a later press on cut1 replays from 24, which leaves the blade's part out.
std::vector<ObjectRules> groundFloor() {
    return {
        {.object = "frontDoor",
         .playedIn = {"main8"},
         .steps = {DropTarget{.item = key, .used = hammer_hit8, .opening = {.then = {endLevel()}}}}},

        {.object = "vase",
         .playedIn = {"zoom1", "main1"},
         .steps = {Opener{.target = "fhit",
                          .on = Event::Press,
                          .opened = open1,
                          .opening = {.last = 24, .sound = "vasebreaksound", .soundFrame = 4}},
                   Opener{.target = "flohit", .on = Event::Press, .opened = open2, .opening = {.last = 35}},
                   DropTarget{.item = mat,
                              .hitArea = "waterhit",
                              .used = cloth_hit1,
                              .onlyAtHome = true,
                              .opening = {.hides = {"hint1"}, .hideFrame = 89}}}},
        {.object = "puddleSpot", .shownWhen = open2},
        {.object = "screen",
         .playedIn = {"zoom7"},
         .steps = {DropTarget{.item = blade, .used = key_hit1, .opening = {.last = 17}},
                   DropTarget{.item = magnifier,
                              .used = beef_hit1,
                              .opening = {.hides = {"hint7"},
                                          .hideFrame = 34,
                                          .replays = true,
                                          .then = {onPress("cut1", {playFrom(24)})}}}}},

        {.object = "candle", .playedIn = {"main2"}, .steps = {pickUp(candle, prize)}},
        lock("sideboard", "zoom3", magnifier,
             {.answer = {4, 1, 2, 3},
              .needs = Clue5_saw,
              .solved = puzzlesolved12,
              .takes = {jug},
              .opening = {.sound = "drawopen", .hides = {"hint10"}, .hideFrame = 14}}),
        {.object = "lamp",
         .playedIn = {"zoom4"},
         .steps = {DropTarget{
             .item = bulb, .hitArea = "f", .used = brush_hit1, .opening = {.hides = {"hint2"}, .hideFrame = 26}}}},

        lock("kitchenCupboard", "zoom2", jug,
             {.answer = {3, 1, 2, 4},
              .needs = cloth_hit1,
              .solved = puzzlesolved7,
              .opening = {.sound = "cupboardsound", .hides = {"hint9"}, .hideFrame = 20}}),
        lock("kitchenDrawer", "zoom5", grater,
             {.answer = {2, 3, 4, 5},
              .needs = brush_hit1,
              .solved = puzzlesolved18,
              .takes = {savingsBox},
              .opening = {.sound = "drawopen", .hides = {"hint11"}, .hideFrame = 15}}),
    };
}

// Two chains run through here. The roller from the bathroom cabinet carries the note, the note
// opens the side table, its remote wakes the television, and hammer_hit2 then frees the wall safe
// with the corkscrew. On the other side the coin buys the bulb from the money box, and the desk
// gives the lighter for the candle that ends in the cupboard, which frees the doll's house with
// the bottle.
std::vector<ObjectRules> upstairs() {
    return {
        container("basket", "zoom15", open4, mat),
        lock("bathroomCabinet", "zoom8", roller,
             {.answer = {3, 2, 10, 8},
              .needs = beef_hit1,
              .solved = puzzlesolved11,
              .opening = {.sound = "cupboardsound", .hides = {"hint13"}, .hideFrame = 24}}),

        {.object = "blade", .playedIn = {"main5"}, .steps = {pickUp(blade, prize)}},
        lock("sideTable", "zoom9", remote,
             {.parts = "letter",
              .answer = {7, 6, 9, 7},
              .needs = open7,
              .solved = puzzlesolved5,
              .opening = spending(note, {.from = 2, .sound = "drawopen", .hides = {"hint14"}, .hideFrame = 16})}),
        {.object = "television",
         .playedIn = {"zoom11"},
         .steps = {DropTarget{.item = remote, .used = hammer_hit2, .opening = {.hides = {"hint19"}, .hideFrame = 15}}}},

        lock("desk", "zoom6", lighter,
             {.answer = {5, 1, 3, 4, 2},
              .needs = stick_hit1,
              .solved = puzzlesolved15,
              .opening = spending(grater, {.from = 21, .sound = "drawopen", .hides = {"hint12"}, .hideFrame = 22})}),
        lock("wallSafe", "zoom12", corkscrew,
             {.answer = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1},
              .needs = hammer_hit2,
              .solved = puzzlesolved16,
              .opening = {.sound = "slidesound", .hides = {"hint15"}, .hideFrame = 19}}),
        {.object = "cupboard",
         .playedIn = {"zoom13", "main6"},
         .steps = {Opener{.target = "smalldoor_mc",
                          .on = Event::Press,
                          .pressSound = "cupboardsound",
                          .opened = open9,
                          .opening = {.last = 2}},
                   DropTarget{.item = litCandle,
                              .used = hammer_hit4,
                              .onlyAtHome = true,
                              .opening = {.hides = {"hint6"}, .hideFrame = 18}}}},
        {.object = "lanternSpot", .shownWhen = open9},

        {.object = "moneyBox",
         .playedIn = {"zoom10"},
         .steps = {DropTarget{.item = coin,
                              .used = hammer_hit1,
                              .opening = {.hides = {"hint4"}, .hideFrame = 53, .gives = {{prize, bulb}}}}}},
        lock("dollsHouse", "zoom14", bottle,
             {.parts = "p",
              .answer = {1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1},
              .needs = hammer_hit4,
              .solved = puzzlesolved20,
              .opening = {.sound = "slidesound", .soundFrame = 3, .hides = {"hint16"}, .hideFrame = 18}}),
    };
}

// The suitcase has no condition and starts the chain of the savings box. The trunk needs
// numpuzzlevar, which is set on entering the message's view. Its opening also hides the skip and
// video buttons, because the skip in level3.cpp leads to the same solved flag.
std::vector<ObjectRules> attic() {
    return {
        container("suitcase", "main7", open5, savingsBox),
        lock("trunk", "zoom16", key,
             {.parts = "p",
              .answer = {2, 5, 3, 4, 3, 1, 5, 2, 1, 4, 2, 3, 4, 3, 1, 5, 5, 2, 4, 1},
              .turnSound = {},
              .needs = numpuzzlevar,
              .solved = puzzlesolved25,
              .opening = spending(
                  message, {.from = 2, .sound = "slidesound", .hides = {"hint8", "skip", "video1"}, .hideFrame = 27})}),
    };
}

// These are played in the views of held items. The grater only borrows the candle, which must come
// back because the lighter needs it in iner6; it is returned at frame 42 and once more in then,
// the same pairing as in spending. The lit candle and the message are prizes of their own, and
// taking them ends the use of the candle and the bottle.
std::vector<ObjectRules> innerViews() {
    return {
        {.object = "grating",
         .playedIn = {"iner2"},
         .steps = {DropTarget{
             .item = candle,
             .used = stick_hit1,
             .lendsOnly = true,
             .opening = {.hides = {"hint3"}, .cues = {{42, {giveBack(candle)}}}, .then = {giveBack(candle)}}}}},
        container("peeling", "iner3", open6, note),
        container("savingsTin", "iner5", open8, coin),
        {.object = "lighting",
         .playedIn = {"iner6"},
         .steps = {DropTarget{
             .item = lighter, .used = hammer_hit3, .opening = {.hides = {"hint5"}, .gives = {{prize, litCandle}}}}}},
        {.object = "uncorking",
         .playedIn = {"iner7"},
         .steps = {DropTarget{.item = corkscrew,
                              .used = hammer_hit5,
                              .opening = {.hides = {"hint18"}, .hideFrame = 98, .gives = {{prize, message}}}}}},
    };
}

}  // namespace

// Each call builds a new list. The names in it are also used from outside, as in the skip's
// open("trunk") in level3.cpp, so rename them in both places.
std::vector<ObjectRules> objects() {
    return joined({groundFloor(), upstairs(), attic(), innerViews()});
}

}  // namespace brindlecove::level3
