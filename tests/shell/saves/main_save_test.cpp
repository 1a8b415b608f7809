/*
 * Starts the game on handwritten saves and checks what it takes from them and what it writes back.
 * A save is usable only if it parses to an object with tcoin in it; otherwise the defaults apply
 * as a whole and the file is set aside at the first write. In a usable save a bad value falls back
 * alone, and everything else, unknown keys included, is kept.
 */
#include "platform/services/json.h"
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {
namespace {

class MainSaves : public GameTest {
protected:
    void startWith(std::string_view save) {
        writeSave(save);
        launch();
        toTitle();
    }
    // Both sides are parsed and written out again, so spacing in the expected text does not
    // matter.
    void expectSaved(std::string_view expected) const {
        EXPECT_EQ(toJson(*saved()), toJson(*recordFromJson(expected)));
    }
};

TEST_F(MainSaves, AFirstRunLeavesAnEmptyFileAndEveryUnusableOneGivesTheDefaults) {
    toTitle();
    EXPECT_EQ(readWholeFile(dataDir() / "Brindlecove.conf"), "");

    // The last one parses but has no tcoin, so its other values are dropped as well: level 9
    // becomes 0, and the language list appears in spite of LangEnter.
    for (const std::string_view unusable : {"", "{\"tcoin\": 5", "[1]", R"({"ssst": 9, "LangEnter": true})"}) {
        startWith(unusable);
        EXPECT_EQ(game().state().ssst, 0) << unusable;
        click("Titlecontinue34");
        EXPECT_EQ(screen(), "lang") << unusable;
    }
}

TEST_F(MainSaves, AnUnusableSaveIsRenamedAsideBeforeTheFirstWrite) {
    for (const std::string_view unusable : {R"({"tcoin": 500, "languge": "greek")", R"({"languge": "greek"})"}) {
        startWith(unusable);
        // Merely reaching the title leaves the file in place; the move happens with the first
        // write on the way to the level list. The second pass also shows that an older .bad file
        // is replaced.
        EXPECT_EQ(readWholeFile(dataDir() / "Brindlecove.conf"), unusable);
        toLevelList();
        EXPECT_EQ(readWholeFile(dataDir() / "Brindlecove.conf.bad"), unusable);
        EXPECT_TRUE(saved()->get("LangEnter").toBool());
    }
    std::filesystem::remove_all(dataDir());
    launch();
    toLevelList();
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Brindlecove.conf.bad"));
}

TEST_F(MainSaves, ValuesOutOfRangeFallBackAndAllElseIsKept) {
    startWith(R"({"tcoin": -5, "ssst": 152, "str3": "99", "languge": "latin", "completed": 3, "arrSkipPuzzles": "11",
                  "arrWalkthroughEnabled": [4], "levels_completed_totally": 12, "LangEnter": true, "stranger": [1]})");
    // The number 12 becomes the text "12" rather than a default, as it can be converted without
    // loss.
    expectSaved(R"({"tcoin": 0, "ssst": 0, "str3": "", "languge": "english", "completed": {}, "arrSkipPuzzles": [],
                    "arrWalkthroughEnabled": [4], "levels_completed_totally": "12", "LangEnter": true, "stranger": [1]})");
    click("Titlecontinue34");
    EXPECT_EQ(screen(), "gameselection");
}

TEST_F(MainSaves, LegacyKeysBecomeListsAtOnce) {
    const std::string legacy =
        R"("tcoin": "12", "isWalkthroughEnabled_level_id_7": 1, "puzzlevideo_var_1045": 1, "puzzlevideo_var_73": 1)";
    startWith('{' + legacy + '}');
    // The text "12" becomes the number 12, walkthrough 7 joins its list as a number and puzzle
    // 1045 joins the other as text, while 73 is left out. Both lists begin with 0, and the old
    // walkthrough and puzzle keys stay.
    expectSaved('{' + legacy + R"(, "tcoin": 12, "arrWalkthroughEnabled": [0, 7], "arrSkipPuzzles": [0, "1045"]})");
}

}  // namespace
}  // namespace brindlecove
