/*
 * Checks what an inventory makes of a record that is damaged or has no game in progress, and how
 * seconds become the timer's text and the score. The inventory reads its items from the attached
 * record and writes changes back there. The record's slots are therefore compared as JSON.
 */
#include "level_framework/inventory.h"

#include <gtest/gtest.h>

#include "level_framework/score.h"
#include "platform/services/json.h"

namespace brindlecove {
namespace {

const Items known{{1, "coin"}, {2, "key"}, {3, "chip"}};

std::string entries(const Progress& progress) {
    const auto three = Record::make();
    for (const char* key : {"inven1", "inven2", "inven3"}) three->set(key, progress.record()->get(key));
    return toJson(*three);
}

TEST(Inventory, RestoresOnlySoundEntriesAndLeavesNoGap) {
    Progress progress;
    // Kind 9 is unknown, slot 3 is too short, slot 4 repeats the chip and slot 5 is no list. The
    // chip and, from slot 66, the coin remain. Adding the key twice counts once, and removing the
    // chip leaves coin and key.
    progress.attach(
        recordFromJson(R"({"saved": "saved", "inven1": [true, true, 9, "i9"], "inven2": [true, true, 3, "i3"],
        "inven3": [true, true], "inven4": [true, true, 3, "i3"], "inven5": "key", "inven66": [true, true, 1, "i1"]})"));
    Inventory inventory(progress, known);
    inventory.setHidden(known[0], true);
    inventory.add(known[1]);
    inventory.add(known[1]);
    inventory.remove(known[2]);

    EXPECT_TRUE(inventory.held().front().hidden) << "an examined item stays hidden as it moves up";
    EXPECT_EQ(
        entries(progress),
        toJson(*recordFromJson(R"({"inven1": [true, true, 1, "i1"], "inven2": [true, true, 2, "i2"], "inven3": []})")));
}

TEST(Inventory, IsEmptyWithoutAGameInProgress) {
    Progress progress;
    progress.attach(recordFromJson(R"({"inven1": [true, true, 1, "i1"]})"));
    EXPECT_TRUE(Inventory(progress, known).held().empty());
}

// The rows fit 1000 plus 1,000,000 divided by the seconds, rounded: 65 gives 15385 + 1000. Zero
// scores like one second.
TEST(PlayTime, GivesTheTimerAndTheScore) {
    for (const auto& [seconds, shown, score] : {std::tuple{0, "00:00", 1'001'000},
                                                {60, "01:00", 17667},
                                                {65, "01:05", 16385},
                                                {16000, "266:40", 1063},
                                                {2'000'000, "33333:20", 1001},
                                                {2'000'001, "33333:21", 1000}}) {
        EXPECT_EQ(timerText(seconds), shown);
        EXPECT_EQ(scoreFor(seconds), score);
    }
}

}  // namespace
}  // namespace brindlecove
