// A level's state table: its flags, its play time and where to resume.
// The saved record is the table's only storage, so the two cannot disagree, and a new record is a reset.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record.h"

namespace brindlecove {

/// One step of progress, saved under its name. One without a name is never set.
struct Flag {
    constexpr Flag() = default;
    constexpr explicit Flag(std::string_view key) : name(key) {}

    std::string_view name;
};

using Flags = std::vector<Flag>;

class Progress {
public:
    const SharedRecord& record() const { return record_; }
    void attach(SharedRecord record) { record_ = std::move(record); }

    bool isSet(Flag flag) const { return !flag.name.empty() && record_->get(flag.name).toBool(); }
    void set(Flag flag, bool value = true) {
        if (!flag.name.empty()) record_->set(flag.name, value);
    }

    /// Whether a game is in progress.
    bool saved() const { return record_->has("saved"); }
    void markSaved() { record_->set("saved", "saved"); }

    /// The seconds played.
    int timeCount() const { return record_->get("timeCount").toInt(0, longestPlay, 0); }
    void countSecond() { record_->set("timeCount", std::min(timeCount() + 1, longestPlay)); }

    /// The view to resume in, as stored: it may be none of this level's.
    std::string currentlabel() const { return record_->get("labelname").toText(); }
    void setCurrentlabel(std::string_view view) { record_->set("labelname", view); }
    /// "Container label": the close-up that is open in the room's view container, as stored.
    std::string clabel1() const { return record_->get("clabel1").toText(); }
    void setClabel1(std::string_view closeUp) { record_->set("clabel1", closeUp); }

private:
    static constexpr int longestPlay = 1'000'000'000;

    SharedRecord record_ = Record::make();
};

}  // namespace brindlecove
