/*
 * Writes to one log file from three sessions in turn and compares its whole text.
 */
#include <gtest/gtest.h>

#include "platform/services/analytics_log.h"
#include "platform/services/whole_file.h"
#include "tests/support/temp_folder.h"

namespace brindlecove {
namespace {

TEST(AnalyticsLog, AppendsALineAnEventOnceItHasATracker) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "data/log";
    for (const bool supported : {true, false, true}) {
        AnalyticsLog log(file, supported);
        // No tracker exists yet, so this event leaves no line in any round.
        log.send({"too", "early", ""});
        log.createTracker("T");
        // In the first round the file does not exist yet, so the line has no value; the
        // unsupported second round adds nothing; the third appends value 0.
        log.send({"c", "a", "\n", std::filesystem::exists(file) ? std::optional(0) : std::nullopt});
    }
    EXPECT_EQ(readWholeFile(file), R"({"tracker":"T","category":"c","action":"a","label":"\n"}
{"tracker":"T","category":"c","action":"a","label":"\n","value":0}
)");
}

}  // namespace
}  // namespace brindlecove
