// The device's storage. Files are read and written whole; a failure is an answer, never an exception.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brindlecove {

class Owner;

class Files {
public:
    using Path = std::filesystem::path;
    using Done = std::function<void(bool succeeded)>;

    virtual ~Files() = default;

    /// The app's private folder.
    virtual const Path& dataDir() const = 0;
    /// Shared storage, which outlives the app: "/mnt/sdcard" on a phone.
    virtual const Path& sharedDir() const = 0;

    virtual bool exists(const Path& file) const = 0;
    virtual std::optional<std::string> read(const Path& file) const = 0;
    /// Creates missing folders. Whenever it fails or is cut short, the old file is left as it was.
    virtual bool write(const Path& file, std::string_view bytes) = 0;
    virtual bool rename(const Path& from, const Path& to) = 0;

    // These three run in the background in the order asked, and answer later unless the owner has gone by then.

    /// Overwrites, as safely as `write`.
    virtual void copy(Owner& owner, const Path& from, const Path& to, Done done) = 0;
    virtual void remove(Owner& owner, const Path& file, Done done) = 0;
    /// Asks for leave to use shared storage.
    virtual void requestPermission(Owner& owner, std::function<void(bool granted)> answer) = 0;
};

}  // namespace brindlecove
