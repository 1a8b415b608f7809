// Level 1: a machine works at night. A lift leads from the workshop to the control room, and that to the exit hall.
#include "level_framework/level_root.h"
#include "levels/level1/data_1.h"
#include "levels/level1/objects.h"

namespace brindlecove::level1 {
namespace {

using namespace std::chrono_literals;
using namespace effect;

// A view that is not listed gets the empty rules of Play::rulesOf. The entries of iner1, iner2 and
// iner4 set the flags that a paper has been read, which the locks in objects.cpp wait for.
std::vector<ViewRules> views() {
    // Holds from the end of the tiles' goal until they are solved or skipped. Visibility is worked
    // out only when the view is set up, so the skip effects also hide the hint and both buttons
    // themselves.
    const Condition tilesOpen = Ahit30 && !puzzlesolved9;
    // One flag for each of the seven things that the machine takes: a chip, two meters and four
    // buttons. The final press on the machine is not among them, so hint6 is already gone while
    // that press is awaited.
    const Condition machineFull = i11_Hit && i15_Hit && i16_Hit && i17_Hit && i18_Hit && i19_Hit && i20_Hit;
    return {
        {.view = "main1.zoom6", .hints = {{"hint4", Bhit1 && !puzzlesolved1}}},
        {.view = "main1.zoom7", .hints = {{"hint19", Bhit2 && !puzzlesolved2}}},
        {.view = "main1.zoom9", .hints = {{"hint5", !i12_Hit}}},
        {.view = "main1.zoom10", .hints = {{"hint1", !i9_Hit}}},
        {.view = "main1.zoom11", .gate = i9_Hit},
        {.view = "main1.zoom12", .hints = {{"hint2", !i13_Hit}}},
        {.view = "main1.zoom13",
         .gate = Ahit16,
         .hints = {{"hint3", tilesOpen}},
         .skippable = {{.shownWhen = tilesOpen,
                        .skip = {set(puzzlesolved9), hide({"hint3", "skip", "video1"}),
                                 after(100ms, {resync("puzz")})}}}},
        {.view = "main1.zoom14", .hints = {{"hint8", !i10_Hit}, {"hint81", i10_Hit && Bhit3 && !puzzlesolved7}}},

        {.view = "main2.zoom5", .hints = {{"hint9", Ahit26 && !puzzlesolved4}}},
        {.view = "main2.zoom6", .hints = {{"hint13", !i14_Hit}}},
        {.view = "main2.zoom8", .hints = {{"hint10", !i22_Hit}}},
        {.view = "main2.zoom9", .gate = i22_Hit},

        {.view = "main3.zoom1", .hints = {{"hint6", !machineFull}}},

        {.view = "iner1", .entry = {set(Bhit1)}},
        {.view = "iner2", .entry = {set(Bhit2)}},
        {.view = "iner4", .entry = {set(Bhit3)}},
    };
}

LevelRules rules() {
    // The coin box is used up only once cluePaper3 is taken. Closing iner3 earlier leaves the box
    // in the inventory, so that the paper can still be fetched.
    return {
        .WalkThrough_url_no = 1,
        .traits = {.closeUps = CloseUps::InContainers,
                   .continueDelay = 200ms,
                   .instructionsDelay = 200ms,
                   .firstRoomMarksSaved = false,
                   .timerMarksSaved = true},
        .items = {coin1,      coin2,   coin3,   coin4,   cluePaper1, cluePaper2,  coinBox,
                  accessCard, chip1,   chip2,   key,     handle,     screwdriver, meter1,
                  meter2,     button1, button2, button3, button4,    cassette,    cluePaper3},
        .examinable = {{{cluePaper1}, "iner1"}, {{cluePaper2}, "iner2"}, {{coinBox}, "iner3"}, {{cluePaper3}, "iner4"}},
        .usedUp = {{{coinBox}, cluePaper3.taken}},
        .views = views(),
        .objects = objects(),
        .buttons = {{"mcc", [](const Outside& outside) { outside.shell.walkthroughFun(outside.level); }},
                    {"lan_btn", [](const Outside& outside) { outside.shell.main_langfun(); }},
                    {"rate_btn", [](const Outside& outside) { outside.shell.rFun(); }}},
    };
}

}  // namespace
}  // namespace brindlecove::level1

brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    // Each call builds a fresh table and a new root; the bare pointer leaves it to the caller to
    // own the root.
    return new brindlecove::LevelRoot(environment, brindlecove::level1::rules());
}
