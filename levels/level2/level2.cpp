// Level 2: a sunlit country cottage. A key leads from the dressing room to the parlour, whose doors open on the walled
// garden. The clues of those two lie in each other, and lead in the end to the key of the garden gate.
#include "level_framework/level_root.h"
#include "levels/level2/data_2.h"
#include "levels/level2/objects.h"

namespace brindlecove::level2 {
namespace {

using namespace effect;

// Ties each view to its way back, the flags set on entering it and its hints. A lock's hint
// repeats that lock's needs and solved flag from objects.cpp, so the two must change together:
// hint6 waits for clue1_saw and ends with num1_Corrected, as the linen press does. Entering zoom12
// sets clue5_saw only once switchon is set, so a visit before the pump is switched on does not
// count.
std::vector<ViewRules> views() {
    // These flags are set by entering zoom26 to zoom29. The weather house lock spells out the same
    // four in its needs.
    const Condition allGnomesSeen = clue7_saw && clue8_saw && clue9_saw && clue10_saw;
    // Shared by hint16 and the skip in zoom20, so both follow one rule. It holds from when
    // clue11_saw is set until num11_Corrected is, and the skip sets that second flag itself before
    // it opens knotGarden.
    const Condition knotGardenOpen = clue11_saw && !num11_Corrected;
    return {
        {.view = "zoom1", .back = "main1"},
        {.view = "zoom2", .back = "main1", .hints = {{"hint6", clue1_saw && !num1_Corrected}}},
        {.view = "zoom3", .back = "main1", .hints = {{"hint7", !num2_Corrected}}},
        {.view = "zoom4", .back = "main1", .hints = {{"hint8", clue12_saw && !num3_Corrected}}},
        {.view = "zoom5", .back = "main1"},
        {.view = "zoom6", .back = "main1"},

        {.view = "zoom7", .back = "main2", .entry = {set(clue3_saw)}},
        {.view = "zoom9", .back = "main2", .hints = {{"hint10", !firestick_hit}}},
        {.view = "zoom10", .back = "main2", .hints = {{"hint12", clue2_saw && clue4_saw && !num4_Corrected}}},
        {.view = "zoom13", .back = "main2", .hints = {{"hint13", clue5_saw && !num5_Corrected}}},
        {.view = "zoom14", .back = "main2", .hints = {{"hint14", clue13_saw && !num6_Corrected}}},
        {.view = "zoom15", .back = "main2"},
        {.view = "zoom19", .back = "main2", .hints = {{"hint15", allGnomesSeen && !num7_Corrected}}},
        {.view = "zoom21", .back = "main2"},
        {.view = "zoom23", .back = "main2", .hints = {{"hint17", fork_hit && !num9_Corrected}}},
        {.view = "zoom26", .back = "main2", .entry = {set(clue7_saw)}},

        {.view = "zoom8", .back = "main3", .hints = {{"hint9", clue3_saw && !num3A_Corrected}}},
        {.view = "zoom11", .back = "main3"},
        {.view = "zoom12", .back = "main3", .entry = {when(switchon, {set(clue5_saw)})}},
        {.view = "zoom16", .back = "main3"},
        {.view = "zoom17", .back = "main3"},
        {.view = "zoom18", .back = "main3", .entry = {set(clue6_saw)}},
        {.view = "zoom20",
         .back = "main3",
         .hints = {{"hint16", knotGardenOpen}},
         .skippable = {{.shownWhen = knotGardenOpen,
                        .skip = {hide({"hint16", "skip", "video1"}), set(num11_Corrected), open("knotGarden")}}}},
        {.view = "zoom22", .back = "main3", .hints = {{"hint3", !shavol_hit}}},
        {.view = "zoom24", .back = "main3", .hints = {{"hint5", !knife_hit}}},
        {.view = "zoom25", .back = "main3"},
        {.view = "zoom27", .back = "main3", .entry = {set(clue8_saw)}},
        {.view = "zoom28", .back = "main3", .entry = {set(clue9_saw)}},
        {.view = "zoom29", .back = "main3", .entry = {set(clue10_saw)}},

        {.view = "iner1", .hints = {{"hint1", !screw_hit}}},
        {.view = "iner2", .hints = {{"hint2", clue6_saw && !num10_Corrected}}},
        {.view = "iner3", .hints = {{"hint4", !fork_hit}}},
    };
}

// Bound to makerLink in rules(). The address is looked up in the settings when this is called, so
// none is fixed in the code.
void openMakersPage(const Outside& outside) {
    outside.environment.opener.open(outside.environment.settings.text("links.maker_page"));
}

LevelRules rules() {
    // The hairdryer, billing machine and silver fork can be examined but are not in usedUp,
    // because dial locks in objects.cpp list them under takes. No lock takes the matchbox or the
    // remote, so each is paired with the taken flag of the item found in it: the firestick and the
    // gate key.
    return {
        .WalkThrough_url_no = 2,
        .traits = {.pickUpSound = "object",
                   .firstRoomMarksSaved = false,
                   .timerMarksSaved = true,
                   .tooltipStays = true},
        .items = {hairdryer, screwdriver, doorKey, matchbox, billingMachine, silverFork, chestKey, shovel, goldenFork,
                  knife, remote, gateKey, firestick},
        .examinable = {{{hairdryer}, "iner1"},
                       {{billingMachine}, "iner2"},
                       {{silverFork}, "iner3"},
                       {{remote}, "iner4"},
                       {{matchbox}, "iner5"}},
        .usedUp = {{{matchbox}, firestick.taken}, {{remote}, gateKey.taken}},
        .views = views(),
        .routes = {{"main1A", "main1"}, {"main2A", "main2"}},
        .objects = objects(),
        .buttons = {{"makerLink", openMakersPage}},
    };
}

}  // namespace
}  // namespace brindlecove::level2

// Stands outside the namespaces, so other code can link to it by its plain name. The object comes
// from new and nothing here keeps the pointer, so deleting it falls to the caller.
brindlecove::contract::LevelRoot* makeLevelRoot(const brindlecove::contract::LevelEnvironment& environment) {
    return new brindlecove::LevelRoot(environment, brindlecove::level2::rules());
}
