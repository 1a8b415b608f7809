// Level 4: a birthday surprise. The way leads from the driveway through the party room and the playroom to the boy.
#include "level_framework/level_root.h"
#include "levels/level4/clues.h"
#include "levels/level4/link_buttons.h"
#include "levels/level4/objects.h"

namespace brindlecove::level4 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

// Several hints wait for a flag that another view sets on entry: zoom9 sets clue_seen4 for hint7
// in zoom10, and zoom12 sets clue_seen3 for hint8 in zoom13. The crackers and whistles are
// stricter. Entering iner9 with three of the four crackers sets nothing, so the view has to be
// entered again with the fourth before clue_seen7 lets hint10 appear. The tile board in zoom25
// waits for no clue, so its hint and skip are there from the first visit, under button names of
// their own.
std::vector<ViewRules> views() {
    // True once both papers have been seen and until both boards are solved. With success1 set and
    // success2 not, the hint and the skip are still offered, and the skip then sets both flags. It
    // also takes the papers away, as usedUp has no entry for them. Mind the numbering: piece_seen1
    // belongs to the sun paper, whose taken flag is piece_taken2.
    const Condition boardsOpen = piece_seen1 && piece_seen2 && !(success1 && success2);
    return {
        {.view = "zoom1", .back = "main1"},
        {.view = "zoom2", .back = "main1", .hints = {{"hint13", clue_seen1 && !puzzlesolved1}}},
        {.view = "zoom3", .back = "main1"},
        {.view = "zoom4", .back = "main1", .hints = {{"hint1", !rod_hitted}}},
        {.view = "zoom5", .back = "main1"},
        {.view = "zoom17", .back = "main1"},

        {.view = "zoom6", .back = "main2"},
        {.view = "zoom7", .back = "main2"},
        {.view = "zoom8", .back = "main2", .hints = {{"hint6", clue_seen2 && !puzzlesolved2}}},
        {.view = "zoom10", .back = "main2", .hints = {{"hint7", clue_seen4 && !puzzlesolved4}}},
        {.view = "zoom12", .back = "main2", .entry = {set(clue_seen3)}},
        {.view = "zoom15", .back = "main2"},
        {.view = "zoom16", .back = "main2"},
        {.view = "zoom18", .back = "main2"},
        {.view = "zoom19", .back = "main2", .hints = {{"hint4", clue_seen6 && !puzzlesolved6}}},
        {.view = "zoom20", .back = "main2"},
        {.view = "zoom21", .back = "main2"},
        {.view = "zoom22", .back = "main2"},
        {.view = "zoom23", .back = "main2"},
        {.view = "zoom25",
         .back = "main2",
         .hints = {{"hint14", !puzzlesolved8}},
         .skippable = {{.skipButton = "skip2",
                        .videoButton = "video2",
                        .video = 2,
                        .shownWhen = !puzzlesolved8,
                        .skip = {hide({"hint14", "skip2", "video2"}), set(puzzlesolved8), open("tileBoard", 100ms)}}}},
        {.view = "zoom26", .back = "main2", .hints = {{"hint11", whistlesBlown() && !puzzlesolved9}}},

        {.view = "zoom9", .back = "main3", .entry = {set(clue_seen4)}},
        {.view = "zoom11", .back = "main3"},
        {.view = "zoom13", .back = "main3", .hints = {{"hint8", clue_seen3 && !puzzlesolved3}}},
        {.view = "zoom14", .back = "main3", .hints = {{"hint9", cardsRead() && !puzzlesolved5}}},
        {.view = "zoom24", .back = "main3", .hints = {{"hint10", clue_seen7 && !puzzlesolved7}}},
        {.view = "zoom27", .back = "main3"},
        {.view = "zoom28", .back = "main3", .gate = swi1_click},
        {.view = "zoom29", .back = "main3", .hints = {{"hint12", theatreSeen() && !puzzlesolved10}}},
        {.view = "zoom30",
         .back = "main3",
         .hints = {{"hint5", boardsOpen}},
         .skippable = {{.shownWhen = boardsOpen,
                        .skip = {takeAway({moonPaper, sunPaper}), set(success2), set(success1),
                                 hide({"hint5", "skip", "video1"}), open("swapBoards", 300ms)}}}},
        {.view = "zoom31", .back = "main3"},

        {.view = "main4", .hints = {{.button = "hint3"}}},

        {.view = "iner3", .hints = {{.button = "hint2"}}},
        {.view = "iner4", .entry = {set(clue_seen2)}},
        {.view = "iner9", .entry = {when(allTaken(crackers()), {set(clue_seen7)})}},
        {.view = "iner10", .entry = {when(allTaken(whistles()), {set(clue_seen9)})}},
        {.view = "iner11", .entry = {set(piece_seen1)}},
        {.view = "iner12", .entry = {set(piece_seen2)}},
    };
}

// Items stand in the order of their saved numbers, 1 to 28. Things collected as a set share one
// view and one end of use: the four crackers are examined in iner9 and go with puzzlesolved7.
// crackers() and whistles() also feed the entry checks in views(), so a set changes in both places
// at once. The routes stay shut until their key has been used, key_hitted2 for the party room and
// finalkey_hitted for the boy's.
LevelRules rules() {
    // The main card is left out because it has a view of its own, iner7, though puzzlesolved5 ends
    // the use of all four cards.
    const Items numberCards{crownCard, fishCard, flowerCard};
    return {
        .WalkThrough_url_no = 4,
        .items = {letter,        bankCard,       carKey,       rod,         houseKey,    cake,           knife,
                  cakePiece,     crownCard,      gift,         fishCard,    mainCard,    flowerCard,     heartKey,
                  spray,         dogFrame,       heartWhistle, star,        starWhistle, stripedCracker, dottedCracker,
                  zigzagCracker, checkedCracker, boltWhistle,  moonWhistle, moonPaper,   sunPaper,       rocketKey},
        .examinable = {{{letter}, "iner1"},
                       {{bankCard}, "iner2"},
                       {{cake}, "iner3"},
                       {{cakePiece}, "iner4"},
                       {{gift}, "iner5"},
                       {numberCards, "iner6"},
                       {{mainCard}, "iner7"},
                       {{star}, "iner8"},
                       {crackers(), "iner9"},
                       {whistles(), "iner10"},
                       {{sunPaper}, "iner11"},
                       {{moonPaper}, "iner12"}},
        .usedUp = {{{letter}, bankCard.taken},
                   {{bankCard}, puzzlesolved1},
                   {{cake}, cakePiece.taken},
                   {{cakePiece}, puzzlesolved2},
                   {{gift}, fishCard.taken},
                   {numberCards, puzzlesolved5},
                   {{mainCard}, puzzlesolved5},
                   {{star}, puzzlesolved6},
                   {crackers(), puzzlesolved7},
                   {whistles(), puzzlesolved9}},
        .views = views(),
        .routes = {{"zoom5", "main2", key_hitted2}, {"zoom31", "main4", finalkey_hitted}},
        .objects = objects(),
        .buttons = linkButtons(),
    };
}

}  // namespace
}  // namespace brindlecove::level4

// The caller receives the only pointer to the new object. The name and signature are the same as
// in level 3, so each level needs a binary of its own.
brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::LevelRoot(environment, brindlecove::level4::rules());
}
