// A damaged main save never stops the game: it starts, keeps every value that it can read, and plays on.
#include "platform/languages.h"
#include "platform/services/json.h"
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mutation.h"
#include "tests/support/shell_play.h"

namespace brindlecove {
namespace {

// Every key that the shell knows, each with a value that it accepts, and one that it does not know.
const std::pair<std::string_view, std::string_view> goodSave[] = {
    {"tcoin", "340"},
    {"ssst", "4"},
    {"completed", R"({"Game1": true, "Game2": true, "Game3": true})"},
    {"levels_completed_totally", R"("3")"},
    {"languge", R"("greek")"},
    {"str3", R"("6")"},
    {"LangEnter", "true"},
    {"effectsoundoff", "false"},
    {"dontshow_Confirm", "true"},
    {"dontshow_hintvar", "false"},
    {"dontshow_skipvar", "true"},
    {"arrWalkthroughEnabled", "[0, 2, 3]"},
    {"arrSkipPuzzles", R"([0, "11", "32"])"},
    {"isGiftBoxAvaiable", "false"},
    {"GofferTimeFinish", "true"},
    {"GsaveTime", "1799990000000"},
    {"GtaotalRtime", "5000"},
    {"CurChange", R"("3")"},
    {"LastClickProm", "2"},
    {"IsUpdateClicked", "false"},
    {"stranger", R"([1, "x"])"},
};

std::string asJson(const Value& value) {
    const SharedRecord record = Record::make();
    record->set("value", value);
    return toJson(*record);
}

/// The good save with one value replaced.
std::string saveWith(std::string_view key, std::string_view value) {
    std::string text = "{";
    for (const auto& [name, good] : goodSave) {
        text += (text.size() > 1 ? ", \"" : "\"") + std::string(name) + "\": ";
        text += name == key ? value : good;
    }
    return text + '}';
}

using EveryKey = GameTest;

class DamagedSave : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    /// Starts on the file and plays about the shell for a while; then a second run must find what the first stored.
    void playOn(const std::string& save, unsigned seed) {
        writeSave(save);
        launch();
        toTitle();
        ASSERT_GT(languagePosition(game().state().languge), 0) << game().state().languge;
        ShellPlay play(*this, seed);
        play.burst(20);
        game().quit();
        const Shell::Status before = game().state();
        launch();
        toTitle();
        EXPECT_EQ(coins(), before.totalCoins);
        EXPECT_EQ(game().state().languge, before.languge);
    }
};

TEST_P(DamagedSave, OneBadValueCostsOnlyThatValue) {
    Mutation mutation(GetParam());
    const auto& [key, good] = mutation.pick(goodSave);
    const std::string bad = mutation.oddJson();
    SCOPED_TRACE(std::string(key) + ": " + bad.substr(0, 80));
    writeSave(saveWith(key, bad));
    launch();
    toTitle();

    const SharedRecord kept = recordFromJson(readWholeFile(dataDir() / "Brindlecove.conf").value_or(""));
    ASSERT_TRUE(kept) << "the save was not kept";
    const SharedRecord wanted = recordFromJson(saveWith(key, good));
    for (const auto& [name, value] : *wanted) {
        // The promotion's slot is drawn anew on every run.
        if (name != key && name != "LastClickProm") {
            EXPECT_EQ(asJson(kept->get(name)), asJson(value)) << name;
        }
    }
    if (key != "tcoin") {
        EXPECT_EQ(coins(), 340);
    }
}

TEST_P(DamagedSave, DamagedBytesStillLeadToAGame) {
    Mutation mutation(GetParam());
    std::string save = saveWith("", "");
    for (unsigned round = 0; round < 5; ++round) {
        save = mutation.damage(save);
        SCOPED_TRACE(save.substr(0, 200));
        playOn(save, GetParam() * 5 + round);
    }
}

TEST_F(EveryKey, WithAValueOfTheWrongTypeFallsBackToItsDefault) {
    for (const std::string_view wrong : {"null", "true", "-1e300", R"("x")", "[[]]", R"({"a": 1})"}) {
        std::string save = R"({"tcoin": 5)";
        for (const auto& [name, good] : goodSave) {
            if (name != "tcoin") save += ", \"" + std::string(name) + "\": " + std::string(wrong);
        }
        SCOPED_TRACE(save);
        writeSave(save + '}');
        launch();
        toTitle();
        EXPECT_EQ(coins(), 5);
        EXPECT_EQ(game().state().languge, "english");
        ShellPlay(*this, 1).burst(20);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedSave, testing::Range(1U, seedCount() * 4 + 1));

}  // namespace
}  // namespace brindlecove
