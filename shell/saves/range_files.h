// The levels' saved records, kept in eight files that each hold a range of levels. The shell never looks into them.
#pragma once

#include <filesystem>

#include "platform/record.h"
#include "platform/services/files.h"

namespace brindlecove {

class RangeFiles {
public:
    explicit RangeFiles(Files& files) : files_(files) {}

    /// Reads the file of the level's range, and creates it empty if it is missing.
    void open(int level);
    /// The record of the level last opened: the stored one, or a new one that is in no file until it is stored.
    const SharedRecord& record() const { return record_; }
    /// Makes this that level's record and rewrites the range's file. Does nothing with null.
    void storeData1(SharedRecord record);

private:
    Files& files_;
    std::filesystem::path file_;
    bool damaged_ = false;
    SharedRecord range_;
    int level_ = 0;
    SharedRecord record_;
};

}  // namespace brindlecove
