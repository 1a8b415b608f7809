// Storage in two folders of the local file system. The permission is granted when the shared one is writable.
#pragma once

#include "platform/services/files.h"

namespace brindlecove {

class Background;

class DiskFiles final : public Files {
public:
    DiskFiles(Background& background, Path dataDir, Path sharedDir);

    /// Answers as a player would who refuses the permission.
    void denyPermission() { denied_ = true; }

    const Path& dataDir() const override { return dataDir_; }
    const Path& sharedDir() const override { return sharedDir_; }

    bool exists(const Path& file) const override;
    std::optional<std::string> read(const Path& file) const override;
    bool write(const Path& file, std::string_view bytes) override;
    bool rename(const Path& from, const Path& to) override;

    void copy(Owner& owner, const Path& from, const Path& to, Done done) override;
    void remove(Owner& owner, const Path& file, Done done) override;
    void requestPermission(Owner& owner, std::function<void(bool granted)> answer) override;

private:
    void runInBackground(Owner& owner, std::function<bool()> operation, Done done);

    Background& background_;
    Path dataDir_;
    Path sharedDir_;
    bool denied_ = false;
};

}  // namespace brindlecove
