/*
 * Tests the disk files against a real temporary folder, including writes that are killed or run
 * out of room. Reads and writes answer at once, while copies, removals and permission requests go
 * through the background and report to an owner's callback when it is drained. The fixture
 * collects these answers in the order in which they arrive.
 */
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/services/background.h"
#include "platform/services/disk_files.h"
#include "platform/stage/stage.h"
#include "tests/support/temp_folder.h"

namespace brindlecove {
namespace {

class FilesTest : public testing::Test {
protected:
    Files::Done note() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    TempFolder folder;
    std::vector<bool> answers;
    Stage stage;
    Owner owner;
    // The order of these members matters: the background is built on the stage and the files on
    // the background, so they are also torn down in reverse.
    Background background{stage, nullptr};
    DiskFiles files{background, folder / "data", folder / "shared"};
    const Files::Path save = files.dataDir() / "save";
};

// Runs `action` in a child that is killed at its Nth entry to or return from a system call. False if it ended first.
bool killAtSystemCall(int n, const std::function<void()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The child stops itself before the action, so the parent has control from the start. It
        // leaves by _exit, which skips the exit handlers it inherited from the test process.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && ::raise(SIGSTOP) == 0) action();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        // With n = 0 the child dies at its first stop, before the action; with n = 2 it is let go
        // twice and dies at the third stop.
        if (n-- > 0) {
            ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        } else {
            ::kill(child, SIGKILL);
        }
    }
    // A child that ended by itself gives false, which tells the caller that it has passed the last
    // point. Where tracing is denied, this happens at point 0.
    return WIFSIGNALED(status);
}

TEST_F(FilesTest, AKillAtAnyPointOfAWriteLeavesTheOldFileOrTheNew) {
    const std::string before(5000, 'a');
    const std::string after(9000, 'b');
    std::set<std::optional<std::string>> seen;
    for (int point = 0;; ++point) {
        // The old content is put back before each round, which must also work after a killed
        // write.
        ASSERT_TRUE(files.write(save, before));
        if (!killAtSystemCall(point, [&] { files.write(save, after); })) break;
        seen.insert(files.read(save));
    }
    if (seen.empty()) GTEST_SKIP() << "this system does not let a process be traced";
    // A missing or half-written file would add a third member to the set. Both contents must turn
    // up, so the kills have to fall on either side of the replacement.
    EXPECT_TRUE((seen == std::set<std::optional<std::string>>{before, after}));
}

TEST_F(FilesTest, AFullDiskFailsTheWriteAndLosesNothing) {
    ASSERT_TRUE(files.write(save, "old"));
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit is kept, so that the soft one can be raised again afterwards.
    const rlimit tight{.rlim_cur = 100, .rlim_max = limit.rlim_max};
    // Passing the size limit raises this signal, which would end the process; when ignored, the
    // write call reports an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write(save, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(save), "old");
    // A single entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.dataDir()), {}), 1);
}

TEST_F(FilesTest, TellsAnEmptyFileFromOneThatCannotBeRead) {
    EXPECT_EQ(files.read(save), std::nullopt);
    ASSERT_TRUE(files.write(save, ""));
    EXPECT_EQ(files.read(save), "");
    EXPECT_EQ(files.read(files.dataDir()), std::nullopt);
}

TEST_F(FilesTest, CopiesAndRemovesInOrderAndAnswersLater) {
    const Files::Path backup = files.sharedDir() / "not/there/yet/save";
    const std::string bytes("a\0b", 3);
    files.write(save, bytes);

    files.copy(owner, save, backup, note());
    // The first copy and removal succeed, and the second pair finds the source gone: true, true,
    // false, false. The failed copy must also leave the first backup intact.
    files.remove(owner, save, note());
    files.copy(owner, save, backup, note());
    files.remove(owner, save, note());
    EXPECT_TRUE(answers.empty());
    background.drain();

    EXPECT_EQ(answers, (std::vector{true, true, false, false}));
    EXPECT_EQ(files.read(backup), bytes);
    EXPECT_FALSE(files.exists(save));
}

TEST_F(FilesTest, ACopyIsFinishedButNotAnsweredOnceItsOwnerHasGone) {
    files.write(save, "coins");
    {
        Owner brief;
        files.copy(brief, save, folder / "copy", note());
    }
    background.drain();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(files.read(folder / "copy"), "coins");
}

TEST_F(FilesTest, PermissionNeedsAWritableSharedFolderAndThePlayersConsent) {
    // The parent of this shared folder is a plain file, so the folder cannot be created.
    DiskFiles blocked(background, folder / "data", folder.write("file", "") / "shared");
    files.requestPermission(owner, note());
    blocked.requestPermission(owner, note());
    files.denyPermission();
    files.requestPermission(owner, note());
    background.drain();
    EXPECT_EQ(answers, (std::vector{true, false, false}));
}

}  // namespace
}  // namespace brindlecove
