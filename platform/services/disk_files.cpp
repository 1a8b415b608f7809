/*
 * Does the storage work through the standard file system library and the whole-file helpers.
 * `exists`, `read`, `write` and `rename` act at once on the caller's thread. The others go through
 * `runInBackground` into one ordered queue, so a `read` straight after `copy` may come before the
 * copy is made.
 */
#include "platform/services/disk_files.h"

#include <unistd.h>

#include <utility>

#include "platform/services/background.h"
#include "platform/services/whole_file.h"

namespace brindlecove {
namespace {

// Holds the whole file in memory. If the source cannot be read, the target is not touched.
bool copyFile(const Files::Path& from, const Files::Path& to) {
    const std::optional<std::string> bytes = readWholeFile(from);
    return bytes && writeWholeFile(to, *bytes);
}

// Also false when there was no such file, not only on an error.
bool removeFile(const Files::Path& file) {
    std::error_code error;
    return std::filesystem::remove(file, error);
}

bool makeWritableFolder(const Files::Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error. Making files in it takes both the right to write
    // and the right to search.
    return !error && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

DiskFiles::DiskFiles(Background& background, Path dataDir, Path sharedDir)
    : background_(background), dataDir_(std::move(dataDir)), sharedDir_(std::move(sharedDir)) {}

bool DiskFiles::exists(const Path& file) const {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

std::optional<std::string> DiskFiles::read(const Path& file) const {
    return readWholeFile(file);
}

bool DiskFiles::write(const Path& file, std::string_view bytes) {
    return writeWholeFile(file, bytes);
}

bool DiskFiles::rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

void DiskFiles::copy(Owner& owner, const Path& from, const Path& to, Done done) {
    runInBackground(owner, std::bind_front(copyFile, from, to), std::move(done));
}

void DiskFiles::remove(Owner& owner, const Path& file, Done done) {
    runInBackground(owner, std::bind_front(removeFile, file), std::move(done));
}

void DiskFiles::requestPermission(Owner& owner, std::function<void(bool granted)> answer) {
    // Takes `denied_` as it is when asked, so the job does not read the member from its thread. A
    // denied request does not create the folder either.
    const auto ask = [denied = denied_, folder = sharedDir_] { return !denied && makeWritableFolder(folder); };
    runInBackground(owner, ask, std::move(answer));
}

void DiskFiles::runInBackground(Owner& owner, std::function<bool()> operation, Done done) {
    background_.runInOrder(owner, [operation = std::move(operation), done = std::move(done)](const auto& job) {
        const bool succeeded = operation();
        // `done` stays in the work that `Background` keeps, so the posted call can refer to it.
        if (done) job.post([&done, succeeded] { done(succeeded); });
    });
}

}  // namespace brindlecove
