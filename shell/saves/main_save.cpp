/*
 * Reads the main save from JSON into a record, brings its entries into the form that the keys
 * expect, and writes it back. A usable file passes from load through retriveDatas1, which ends
 * with a write by MainStorage. Two flags guard that write: held writes skip it, and a damaged file
 * is first renamed so that it is not overwritten.
 */
#include "shell/saves/main_save.h"

#include "platform/services/json.h"

namespace brindlecove {
namespace {

// Older versions kept one key for each page opened. A list made from them starts with 0, which matches nothing.

Value::List legacyWalkthroughs(const Record& record) {
    Value::List levels{0};
    for (int level = 1; level <= lastLevel; ++level) {
        if (record.has("isWalkthroughEnabled_level_id_" + std::to_string(level))) levels.emplace_back(level);
    }
    return levels;
}

Value::List legacyVideos(const Record& record) {
    Value::List videos{0};
    for (int level = 1; level <= lastLevel; ++level) {
        for (int puzzle = 1; puzzle <= (level <= lastFirstLayoutLevel ? 2 : 5); ++puzzle) {
            const std::string video = std::to_string(level) + std::to_string(puzzle);
            // Kept as text, level 12 and puzzle 2 giving "122", while walkthroughs are kept as
            // numbers. SolutionPages looks its entries up in these same forms.
            if (record.has("puzzlevideo_var_" + video)) videos.emplace_back(video);
        }
    }
    return videos;
}

// Passes each stored value through its key's own read. Absent keys stay absent, as the checks for
// the two page lists rely on that.
void mend(Record& record, const auto&... keys) {
    const auto mendOne = [&](const auto& key) {
        if (record.has(key.name)) record.set(key.name, key.read(record.get(key.name)));
    };
    (mendOne(keys), ...);
}

}  // namespace

SharedRecord MainSave::readUsable(const std::filesystem::path& from) const {
    const SharedRecord record = recordFromJson(files_.read(from).value_or(""));
    // The coin entry marks a record as a main save; MainStorage sets it before each write.
    return record && record->has(key::tcoin.name) ? record : nullptr;
}

MainSave::Found MainSave::load() {
    if (!files_.exists(file())) {
        files_.write(file(), "");
        return Found::Nothing;
    }
    SharedRecord record = readUsable(file());
    // An empty file, such as load leaves on a first run, is unusable but not damaged, as it holds
    // nothing worth keeping.
    damaged_ = !record && files_.read(file()) != "";
    if (!record) return Found::Unusable;
    retriveDatas1(std::move(record));
    return Found::Usable;
}

void MainSave::retriveDatas1(SharedRecord record) {
    using namespace key;
    sharedobj3_ = std::move(record);
    mend(*sharedobj3_, ssst, completed, levels_completed_totally, languge, str3, LangEnter, effectsoundoff,
         dontshow_Confirm, dontshow_hintvar, dontshow_skipvar, arrWalkthroughEnabled, arrSkipPuzzles, isGiftBoxAvaiable,
         GofferTimeFinish, GsaveTime, GtaotalRtime, CurChange, LastClickProm, IsUpdateClicked);
    // Once the list is stored, the old keys are not consulted again.
    if (!sharedobj3_->has(arrWalkthroughEnabled.name)) set(arrWalkthroughEnabled, legacyWalkthroughs(*sharedobj3_));
    if (!sharedobj3_->has(arrSkipPuzzles.name)) set(arrSkipPuzzles, legacyVideos(*sharedobj3_));
    MainStorage();
}

void MainSave::MainStorage() {
    if (writesHeld_) return;
    // If the rename fails, nothing is written and damaged_ stays set, so the next call tries
    // again.
    if (damaged_ && !files_.rename(file(), file().string() + ".bad")) return;
    damaged_ = false;
    set(key::tcoin, get(key::tcoin));
    files_.write(file(), toJson(*sharedobj3_));
}

}  // namespace brindlecove
