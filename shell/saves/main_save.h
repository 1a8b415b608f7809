// All that the shell keeps about the player, apart from the progress inside levels: one record, written whole.
// The record is the only copy of these values, and keys that the shell does not know stay in it as they were read.
#pragma once

#include <filesystem>

#include "platform/services/files.h"
#include "shell/saves/save_keys.h"

namespace brindlecove {

class MainSave {
public:
    explicit MainSave(Files& files) : files_(files) {}

    std::filesystem::path file() const { return files_.dataDir() / "Brindlecove.conf"; }
    /// The record in a file if it is a usable save, else null.
    SharedRecord readUsable(const std::filesystem::path& from) const;

    enum class Found : std::uint8_t { Nothing, Usable, Unusable };
    /// Reads the file, and creates it empty if it is missing. Unless it is usable, the defaults stand, and the file is
    /// renamed aside before the first write, for whatever may still be read from it.
    Found load();

    template <class Key>
    auto get(const Key& key) const {
        return key.read(sharedobj3_->get(key.name));
    }
    /// Reaches the disk with the next write.
    template <class Key>
    void set(const Key& key, decltype(key.read({})) value) {
        sharedobj3_->set(key.name, std::move(value));
    }
    template <class Key>
    void store(const Key& key, decltype(key.read({})) value) {
        set(key, std::move(value));
        MainStorage();
    }
    /// Writes the record whole. After a failure the next write tries again.
    void MainStorage();
    /// While this is on, nothing is written.
    void holdWrites(bool hold) { writesHeld_ = hold; }

private:
    /// Takes over a usable record, mends and migrates it, and writes it back.
    void retriveDatas1(SharedRecord record);

    Files& files_;
    SharedRecord sharedobj3_ = Record::make();
    bool writesHeld_ = false;
    bool damaged_ = false;
};

}  // namespace brindlecove
