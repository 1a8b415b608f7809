// The device's storage, which can fill up or turn read-only at any moment. Reads always work.
#pragma once

#include "platform/services/files.h"

namespace brindlecove {

class Background;

class FaultyDisk final : public Files {
public:
    enum class State : std::uint8_t {
        Sound,
        /// No write or copy succeeds, in either folder. Renames and removes still do: they need no room.
        Full,
        /// Nothing in the data folder can be written, renamed or removed; shared storage is as it was.
        ReadOnlyData,
    };

    FaultyDisk(Files& disk, Background& background) : disk_(disk), background_(background) {}

    void setState(State state) { state_ = state; }

    const Path& dataDir() const override { return disk_.dataDir(); }
    const Path& sharedDir() const override { return disk_.sharedDir(); }
    bool exists(const Path& file) const override { return disk_.exists(file); }
    std::optional<std::string> read(const Path& file) const override { return disk_.read(file); }

    bool write(const Path& file, std::string_view bytes) override;
    bool rename(const Path& from, const Path& to) override;
    void copy(Owner& owner, const Path& from, const Path& to, Done done) override;
    void remove(Owner& owner, const Path& file, Done done) override;
    void requestPermission(Owner& owner, std::function<void(bool granted)> answer) override {
        disk_.requestPermission(owner, std::move(answer));
    }

private:
    bool locked(const Path& file) const;
    /// Answers as late as the disk would have: after what was asked before.
    void fail(Owner& owner, Done done);

    Files& disk_;
    Background& background_;
    State state_ = State::Sound;
};

}  // namespace brindlecove
