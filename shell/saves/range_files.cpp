/*
 * Finds the file of a level's range, reads it into `range_` and hands out that level's record.
 * open() must come first, because storeData1() writes under the level and into the file that it
 * settled.
 */
#include "shell/saves/range_files.h"

#include <algorithm>
#include <array>

#include "platform/services/json.h"
#include "shell/level_numbers.h"

namespace brindlecove {
namespace {

std::string rangeFileName(int level) {
    // The first bound not below the level ends its range, and the bound before it plus one starts
    // it: 20 gives File1to20, 21 gives File21to40. Clamping to at least 1 keeps `last - 1` inside
    // the array.
    constexpr std::array lastOfRange{0, 20, 40, 60, 80, lastFirstLayoutLevel, 120, 140, lastLevel};
    const auto* last = std::ranges::lower_bound(lastOfRange, std::clamp(level, 1, lastLevel));
    return "File" + std::to_string(*(last - 1) + 1) + "to" + std::to_string(*last) + ".conf";
}

}  // namespace

void RangeFiles::open(int level) {
    level_ = level;
    file_ = files_.dataDir() / rangeFileName(level);
    if (!files_.exists(file_)) files_.write(file_, "");

    const auto text = files_.read(file_);
    range_ = recordFromJson(text.value_or(""));
    // An existing file whose text cannot be read counts as damaged too; an empty one does not.
    damaged_ = !range_ && files_.exists(file_) && text != "";
    if (!range_) range_ = Record::make();

    const auto* stored = range_->get(levelName(level)).as<SharedRecord>();
    record_ = stored ? *stored : Record::make();
}

void RangeFiles::storeData1(SharedRecord record) {
    if (!record) return;
    record_ = record;
    range_->set(levelName(level_), std::move(record));

    // A damaged file may still hold other levels' records, so it is never written over.
    if (damaged_ && !files_.rename(file_, file_.string() + ".bad")) return;
    damaged_ = false;
    files_.write(file_, toJson(*range_));
}

}  // namespace brindlecove
