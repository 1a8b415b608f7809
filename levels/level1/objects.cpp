/*
 * Sets out level 1 as data: tables of scene objects by place, each with the views that it plays in
 * and the steps that it goes through. Flags and items tie the rows together. One object's opening
 * gives an item or sets a flag, and another's drop target, `needs` or `of` waits for it, so the
 * order of play lies in these links and not in the order of the rows. Where a result must show in
 * another object at once, a cue resyncs that object by name. Names and frame numbers therefore
 * have to agree with the art and with the view rules in level1.cpp.
 */
#include "levels/level1/objects.h"

#include "level_framework/objects/dial_lock.h"
#include "level_framework/objects/drop_targets.h"
#include "level_framework/objects/rotation_puzzle.h"
#include "level_framework/objects/sequence_lock.h"
#include "level_framework/objects/simple_steps.h"
#include "levels/level1/data_1.h"
#include "levels/level1/letter_keypad.h"

namespace brindlecove::level1 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

/// Opens at the first look, and has an item inside.
ObjectRules hidingPlace(std::string_view object, std::string_view view, Flag seen, int last, const Item& item) {
    // For coin1, with last = 12, the clip plays to frame 12, where its child mc offers the coin,
    // and shows frame 13 once the coin is taken. The art must therefore have the empty picture
    // right after the opening's last frame. The seen flag counts the step as done at later
    // showings, so that the opening does not play again.
    return {.object = object,
            .playedIn = {view},
            .steps = {Reveal{.seen = seen, .opening = {.last = last, .gives = {{"mc", item}}, .emptied = last + 1}}}};
}

// Shows a part of the machine as filled from its flag alone, without ever playing. Each slot must
// be given the flag that the board in exitHall uses for the same place: slot_m1 goes with i15_Hit,
// as m1 does there.
ObjectRules machineSlot(std::string_view object, Flag filled) {
    return {.object = object, .steps = {StatePicture{.when = filled}}};
}

// One line of play runs from paper 1 through map1 to paper 2, then through the dials of scale1 to
// the key, and past keyDoor to chip1. Another runs from the access card to i9_Hit, the handle, the
// crank and the ladder, whose flag Ahit16 opens the way to the tiles and so to the coin box. They
// meet in system1, which needs chip1 and then the paper from that box. A lock with `needs` opens
// only after its paper has been read, not merely picked up: Bhit1 is set by entering iner1.
std::vector<ObjectRules> workshop() {
    // Steps of one object share one clip, each starting on the frame after the last one's rest. In
    // system1 the Reveal ends at 17, the chip's opening runs from 18 to 41, and the keypad's
    // begins at 42, where its cue closes the close-up. Changing one `last` moves the next step's
    // start, and its hideFrame and cue frames must follow. In puzz, start and goal each hold the
    // numbers 1 to 4 four times; a rotation only moves them about, so an edit must keep these
    // counts equal.
    return {
        hidingPlace("coin1", "main1.zoom1", Ahit1, 12, coin1),
        hidingPlace("coin2", "main1.zoom2", Ahit2, 9, coin2),
        hidingPlace("coin3", "main1.zoom3", Ahit3, 9, coin3),
        hidingPlace("coin4", "main1.zoom4", Ahit4, 9, coin4),
        {.object = "zoom4Cover", .playedIn = {"main1"}, .steps = {Opener{.opened = Ahit22}}},

        {.object = "paperHolder",
         .playedIn = {"main1.zoom5"},
         .steps = {Reveal{.seen = Ahit6, .opening = {.last = 7}},
                   Opener{.target = "oc1",
                          .pressSound = "click",
                          .opened = Ahit5,
                          .opening = {.last = 8, .gives = {{"mc", cluePaper1}}, .emptied = 9}}}},

        {.object = "map1",
         .playedIn = {"main1.zoom6"},
         .steps = {Reveal{.seen = Ahit7, .opening = {.last = 10}},
                   SequenceLock{.buttons = {"n1", "n2", "n3", "n4"},
                                .code = {"n1", "n2", "n3", "n4"},
                                .on = Event::Press,
                                .needs = Bhit1,
                                .solved = puzzlesolved1,
                                .takes = {cluePaper1},
                                .opening = {.last = 12,
                                            .hides = {"hint4"},
                                            .hideFrame = 11,
                                            .gives = {{"mc", cluePaper2}},
                                            .emptied = 13}}}},

        {.object = "scale1",
         .playedIn = {"main1.zoom7"},
         .start = 3,
         .steps = {DialLock{.parts = "n",
                            .answer = {1, 6, 4, 3, 2, 5},
                            .wraps = true,
                            .on = Event::Press,
                            .needs = Bhit2,
                            .solved = puzzlesolved2,
                            .takes = {cluePaper2},
                            .hidesAtSolve = {"hint19"},
                            .opening = {.delay = 300ms, .gives = {{"mc", key}}}}}},

        {.object = "keyDoor",
         .playedIn = {"main1.zoom9"},
         .steps = {Reveal{.seen = Ahit11, .opening = {.last = 11}},
                   DropTarget{.item = key,
                              .hitArea = "A1",
                              .used = i12_Hit,
                              .opening = {.hides = {"hint5"}, .hideFrame = 12}}}},
        {.object = "chip1", .playedIn = {"main1.zoom9"}, .steps = {pickUp(chip1, "mc")}},

        {.object = "cardDoor", .playedIn = {"main1.zoom8"}, .steps = {Reveal{.seen = Ahit10}}},
        {.object = "accessCard", .playedIn = {"main1.zoom8"}, .steps = {pickUp(accessCard, "mc")}},

        {.object = "access",
         .playedIn = {"main1.zoom10"},
         .steps = {Reveal{.seen = Ahit12, .opening = {.last = 11}},
                   DropTarget{.item = accessCard,
                              .hitArea = "A1",
                              .used = i9_Hit,
                              .opening = {.hides = {"hint1"}, .hideFrame = 25, .cues = {{25, {resync("door1")}}}}}}},
        {.object = "door1",
         .playedIn = {"main1", "main1.zoom10"},
         .steps = {Consequence{.of = i9_Hit, .over = Ahit13}}},
        {.object = "gate11", .handWhen = i9_Hit},
        hidingPlace("handle", "main1.zoom11", Ahit13, 11, handle),

        {.object = "crankCover",
         .playedIn = {"main1"},
         .steps = {Opener{.target = "m1", .opened = Ahit14, .opening = {.last = 2}}, StatePicture{.when = i13_Hit}}},
        {.object = "crank",
         .playedIn = {"main1.zoom12"},
         .steps = {DropTarget{.item = handle,
                              .used = i13_Hit,
                              .opening = {.unlockFrame = 88, .hides = {"hint2"}, .cues = {{88, {resync("leader")}}}}}}},
        {.object = "leader",
         .playedIn = {"main1", "main1.zoom12"},
         .steps = {Reveal{.needs = i13_Hit, .seen = Ahit16, .opening = {.unlockFrame = 110}}}},
        {.object = "gate13", .handWhen = Ahit16},

        {.object = "tileGoal", .playedIn = {"main1"}, .steps = {Reveal{.seen = Ahit30}}},
        {.object = "puzz",
         .playedIn = {"main1.zoom13"},
         .steps = {Reveal{.seen = Ahit15, .opening = {.last = 10}},
                   RotationPuzzle{.rings = {{1, 2, 4, 3},
                                            {2, 5, 7, 4},
                                            {5, 6, 8, 7},
                                            {3, 4, 10, 9},
                                            {4, 7, 11, 10},
                                            {7, 8, 12, 11},
                                            {9, 10, 14, 13},
                                            {10, 11, 15, 14},
                                            {11, 12, 16, 15}},
                                  .start = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
                                  .goal = {1, 1, 3, 3, 1, 1, 3, 3, 2, 2, 2, 2, 4, 4, 4, 4},
                                  .on = Event::Press,
                                  .needs = Ahit30,
                                  .solved = puzzlesolved9,
                                  .opening = {.delay = 300ms,
                                              .hides = {"hint3", "skip", "video1"},
                                              .hideFrame = 11,
                                              .gives = {{"mc", coinBox}}}}}},

        {.object = "system1",
         .playedIn = {"main1.zoom14"},
         .steps =
             {Reveal{.seen = Ahit17, .opening = {.last = 17}},
              DropTarget{
                  .item = chip1,
                  .hitArea = "A1",
                  .used = i10_Hit,
                  .opening = {.last = 41, .hides = {"hint8"}, .hideFrame = 18, .then = {showWhen("hint81", Bhit3)}}},
              LetterKeypad{.word = "VINO",
                           .needs = Bhit3,
                           .solved = puzzlesolved7,
                           .takes = {cluePaper3},
                           .opening = {.delay = 200ms, .cues = {{42, {closeCloseUp()}}}}}}},
        {.object = "lift",
         .playedIn = {"main1"},
         .steps = {Consequence{.of = puzzlesolved7,
                               .over = Ahit18,
                               .opening = {.sound = "rope",
                                           .unlockFrame = 99,
                                           .cues = {{2, {closeCloseUp()}}, {99, {showView("main2")}}}}}}},
        {.object = "liftWay", .shownWhen = Ahit18},
    };
}

// Plays in iner3, the inner view of the coin box, and yields cluePaper3. Taking that paper is also
// what lets the box itself leave the inventory when the view is closed.
std::vector<ObjectRules> openedCoinBox() {
    const Items coins{coin1, coin2, coin3, coin4};
    // The four places accept the same coins and differ only in their flags, so a flag tells how
    // many coins are in and not which: coin3 put in first sets i1_Hit. The coinIn pictures follow
    // these flags. coinSlot tests i4_Hit alone, which relies on that place being the last to be
    // filled.
    return {
        {.object = "coinBoard",
         .playedIn = {"iner3"},
         .steps = {ItemBoard{.places = {{coins, "", i1_Hit, "A1"},
                                        {coins, "", i2_Hit, "A1"},
                                        {coins, "", i3_Hit, "A1"},
                                        {coins, "", i4_Hit, "A1"}},
                             .opening = {.delay = 300ms, .gives = {{"mc", cluePaper3}}}}}},
        {.object = "coinSlot", .steps = {StatePicture{.when = i4_Hit}}},
        {.object = "coinIn1", .shownWhen = i1_Hit},
        {.object = "coinIn2", .shownWhen = i2_Hit},
        {.object = "coinIn3", .shownWhen = i3_Hit},
        {.object = "coinIn4", .shownWhen = i4_Hit},
    };
}

// The lift's arrival sets Ahit18, which ends the lift's replaying in main1 and shows liftWay
// there. From here two lines lead to the machine. The screwdriver opens the panel with both
// meters; the light switch sets Ahit26, without which the three dials give no cassette, and the
// cassette in turn sets i22_Hit, which opens the way to main2.zoom9 and chip2. The numbers of the
// button boxes do not match those of their buttons, which does not matter, as the machine takes
// the buttons in any order.
std::vector<ObjectRules> controlRoom() {
    // chipDoor rests on frame 2 once i22_Hit is set, and then opens at a press on oc. That Opener
    // has no flag, so the door is shut again at the next visit until chip2 has been taken; from
    // then on `over` keeps it open. The cue at frame 51 of tap resyncs the door, so that a copy on
    // the stage need not wait for a new showing.
    return {
        {.object = "liftArrival",
         .playedIn = {"main2"},
         .steps = {Reveal{.seen = Ahit18, .opening = {.sound = "rope", .unlockFrame = 100}}}},
        hidingPlace("buttonBox1", "main2.zoom1", Ahit19, 14, button2),
        hidingPlace("buttonBox2", "main2.zoom2", Ahit20, 14, button3),
        hidingPlace("buttonBox3", "main2.zoom3", Ahit21, 14, button1),
        hidingPlace("buttonBox4", "main2.zoom4", Ahit23, 14, button4),

        {.object = "screwdriver", .playedIn = {"main2"}, .steps = {pickUp(screwdriver)}},
        {.object = "meterPanel",
         .playedIn = {"main2.zoom6"},
         .steps = {Reveal{.seen = Ahit25, .opening = {.last = 6}},
                   DropTarget{.item = screwdriver,
                              .hitArea = "A1",
                              .used = i14_Hit,
                              .opening = {.unlockFrame = 88,
                                          .hides = {"hint13"},
                                          .hideFrame = 7,
                                          .gives = {{"mc", meter1}, {"mc2", meter2}}}}}},

        {.object = "lightSwitch",
         .playedIn = {"main2.zoom7"},
         .steps = {Reveal{.seen = Ahit27, .opening = {.last = 11}},
                   Opener{.target = "oc1", .pressSound = "click", .opened = Ahit26}}},
        {.object = "lockDoor", .playedIn = {"main2.zoom5"}, .steps = {Reveal{.seen = Ahit24}}},
        {.object = "cassetteLock",
         .playedIn = {"main2.zoom5"},
         .steps = {DialLock{.parts = "n",
                            .answer = {3, 1, 2},
                            .wraps = true,
                            .on = Event::Press,
                            .needs = Ahit26,
                            .solved = puzzlesolved4,
                            .hidesAtSolve = {"hint9"},
                            .opening = {.delay = 300ms, .gives = {{"mc", cassette}}}}}},

        {.object = "tap",
         .playedIn = {"main2.zoom8"},
         .steps = {Reveal{.seen = Ahit28, .opening = {.last = 7}},
                   DropTarget{
                       .item = cassette,
                       .hitArea = "A1",
                       .used = i22_Hit,
                       .opening = {.unlockFrame = 51, .hides = {"hint10"}, .cues = {{51, {resync("chipDoor")}}}}}}},
        {.object = "gate9", .handWhen = i22_Hit},
        {.object = "chipDoor",
         .playedIn = {"main2.zoom9"},
         .steps = {StatePicture{.when = i22_Hit, .opening = {.last = 2}}, Opener{.target = "oc", .over = chip2.taken}}},
        {.object = "chip2", .playedIn = {"main2.zoom9"}, .steps = {pickUp(chip2, "mc")}},
    };
}

// The end of the level. The machine's steps wait for each other: first chip2, then the board, and
// only with all six of its places filled does the press on m count. That press sets puzzlesolved10
// and closes the close-up, and the exit door in main3 answers to the flag.
std::vector<ObjectRules> exitHall() {
    const Items buttons{button1, button2, button3, button4};
    // Each meter fits only its own place, while any button fits any of the four button places.
    // exitDoor leaves `over` at never, so it plays at every showing once puzzlesolved10 is set. A
    // game that is left before the end and resumed in main3 thus still reaches endLevel, with
    // input locked until frame 143.
    return {
        {.object = "machine",
         .playedIn = {"main3.zoom1"},
         .start = 3,
         .steps = {DropTarget{.item = chip2, .hitArea = "AA", .used = i11_Hit, .opening = {.last = 15}},
                   ItemBoard{.places = {{{meter1}, "A1", i15_Hit, "m1"},
                                        {{meter2}, "A1", i16_Hit, "m2"},
                                        {buttons, "A1", i17_Hit, "a1"},
                                        {buttons, "A1", i18_Hit, "a2"},
                                        {buttons, "A1", i19_Hit, "a3"},
                                        {buttons, "A1", i20_Hit, "a4"}},
                             .opening = {.delay = 300ms, .hides = {"hint6"}}},
                   Opener{.target = "m",
                          .on = Event::Press,
                          .opened = puzzlesolved10,
                          .opening = {.then = {closeCloseUp()}}}}},
        machineSlot("slot_m1", i15_Hit),
        machineSlot("slot_m2", i16_Hit),
        machineSlot("slot_a1", i17_Hit),
        machineSlot("slot_a2", i18_Hit),
        machineSlot("slot_a3", i19_Hit),
        machineSlot("slot_a4", i20_Hit),
        {.object = "exitDoor",
         .playedIn = {"main3"},
         .steps = {Consequence{.of = puzzlesolved10, .opening = {.unlockFrame = 143, .then = {endLevel()}}}}},
    };
}

}  // namespace

// Play::bringToLife takes the first row whose name matches the clip's, so a name must be unique
// across all four tables; a second row of the same name would never be used.
std::vector<ObjectRules> objects() {
    return joined({workshop(), openedCoinBox(), controlRoom(), exitHall()});
}

}  // namespace brindlecove::level1
