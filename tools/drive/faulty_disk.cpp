/*
 * Hands each request to the wrapped disk unless the current state makes it fail. Calls that return
 * a bool fail at once; copy and remove queue their failure on the background. The state counts
 * when the call is made, not when its answer comes.
 */
#include "tools/drive/faulty_disk.h"

#include <algorithm>
#include <utility>

#include "platform/services/background.h"

namespace brindlecove {

bool FaultyDisk::locked(const Path& file) const {
    const Path normal = file.lexically_normal();
    const Path folder = dataDir().lexically_normal();
    // Compared part by part, not as text: with a folder /data/save, /data/save/a is inside and
    // /data/save2 is not.
    const bool inData = std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
    return state_ == State::ReadOnlyData && inData;
}

bool FaultyDisk::write(const Path& file, std::string_view bytes) {
    return state_ != State::Full && !locked(file) && disk_.write(file, bytes);
}

bool FaultyDisk::rename(const Path& from, const Path& to) {
    return !locked(from) && !locked(to) && disk_.rename(from, to);
}

void FaultyDisk::copy(Owner& owner, const Path& from, const Path& to, Done done) {
    // Only the destination matters, since copying out of a read-only folder merely reads it.
    if (state_ == State::Full || locked(to)) return fail(owner, std::move(done));
    disk_.copy(owner, from, to, std::move(done));
}

void FaultyDisk::remove(Owner& owner, const Path& file, Done done) {
    if (locked(file)) return fail(owner, std::move(done));
    disk_.remove(owner, file, std::move(done));
}

void FaultyDisk::fail(Owner& owner, Done done) {
    background_.runInOrder(owner, [done = std::move(done)](const Background::Job& job) {
        if (done) job.post([&done] { done(false); });
    });
}

}  // namespace brindlecove
