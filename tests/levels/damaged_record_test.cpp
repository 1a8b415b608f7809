// A level's damaged record, or a damaged file of records, never stops the game or the level, and costs no other
// level its record.
#include <fstream>
#include <sstream>

#include "platform/services/json.h"
#include "platform/services/whole_file.h"
#include "tests/levels/random_play.h"
#include "tests/support/mutation.h"

namespace brindlecove {
namespace {

const std::string rangeFile = "File1to20.conf";

/// The text in each "WORD NAME{TEXT" or "WORD{TEXT" of a level's data header, up to `stop`.
std::vector<std::string> declared(int level, std::string_view word, std::string_view open, char stop) {
    std::ifstream header(LEVELS_DIR "/level" + std::to_string(level) + "/data_" + std::to_string(level) + ".h");
    const std::string text((std::istreambuf_iterator<char>(header)), {});
    std::vector<std::string> found;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t brace = text.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789 ", at + word.size());
        if (brace == std::string::npos || text.compare(brace, open.size(), open) != 0) continue;
        const std::size_t begin = brace + open.size();
        found.push_back(text.substr(begin, text.find(stop, begin) - begin));
    }
    return found;
}

struct LevelNames {
    explicit LevelNames(int level)
        : flags(declared(level, "Flag", "{\"", '"')), kinds(declared(level, "Item ", "{", ',')) {}

    std::vector<std::string> flags;
    std::vector<std::string> kinds;
};

std::string asJson(const Value& value) {
    const SharedRecord record = Record::make();
    record->set("value", value);
    return toJson(*record);
}

class DamagedRecord : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    DamagedRecord() { writeSave(R"({"tcoin": 40, "LangEnter": true})"); }

    /// A game in progress: somewhere in the level, some flags set and some items held; one value perhaps replaced.
    std::string someRecord(Mutation& mutation, const LevelNames& names) {
        std::vector<std::pair<std::string, std::string>> values{
            {"saved", R"("saved")"}, {"labelname", R"("main1")"}, {"clabel1", R"("empty")"}, {"timeCount", "321"}};
        for (int count = 0; count < 8; ++count)
            values.emplace_back(names.flags[mutation.below(names.flags.size())], "true");
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string& kind = names.kinds[mutation.below(names.kinds.size())];
            values.emplace_back("inven" + std::to_string(slot), "[true, true, " + kind + R"(, "i)" + kind + "\"]");
        }
        for (std::size_t odd = mutation.below(4); odd > 0; --odd) {
            const std::string keys[] = {"saved",     "labelname", "clabel1",
                                        "timeCount", "inven1",    "inven4",
                                        "inven66",   "inven67",   names.flags[mutation.below(names.flags.size())]};
            values.emplace_back(mutation.pick(keys), mutation.oddJson());
        }
        std::string text = "{";
        for (const auto& [key, value] : values) text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
        return text + '}';
    }

    /// Into the level, and some random play there.
    void playIn(int level, unsigned seed) {
        playLevel(level);
        RandomPlay random(*this, seed);
        random.burst(25);
        if (!game().hasQuit()) game().quit();
    }
};

TEST_P(DamagedRecord, LeavesTheOtherLevelsAndTheGameAsTheyWere) {
    Mutation mutation(GetParam());
    const int level = 1 + static_cast<int>(GetParam() % 5);
    const std::string name = "Game" + std::to_string(level);
    const std::string others = R"("Game7": {"plays": 3}, "Game20": {"saved": "saved", "labelname": "main2"})";
    const LevelNames names(level);

    std::string range;
    switch (mutation.below(3)) {
    case 0: range = mutation.damage("{\"" + name + "\": " + someRecord(mutation, names) + ", " + others + '}'); break;
    case 1: range = "{\"" + name + "\": " + mutation.oddJson() + ", " + others + '}'; break;
    default: range = "{" + others + ", \"" + name + "\": " + someRecord(mutation, names) + '}'; break;
    }
    SCOPED_TRACE(range.substr(0, 300));
    writeSave(range, rangeFile);
    playIn(level, GetParam());

    // Of a file that can be read, the other levels' records are kept; one that cannot is set aside before a write.
    if (const SharedRecord before = recordFromJson(range)) {
        for (const char* other : {"Game7", "Game20"}) {
            EXPECT_EQ(asJson(saved(rangeFile)->get(other)), asJson(before->get(other))) << other;
        }
    } else if (readWholeFile(dataDir() / rangeFile) != range) {
        EXPECT_EQ(readWholeFile(dataDir() / (rangeFile + ".bad")), range);
    }

    launch();
    playIn(level, GetParam() + 1000);
    EXPECT_TRUE(saved(rangeFile));
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedRecord, testing::Range(1U, seedCount() * 5 + 1));

}  // namespace
}  // namespace brindlecove
