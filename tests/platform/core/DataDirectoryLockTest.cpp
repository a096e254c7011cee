// One game process per data folder: the hold, what a second process finds, and release.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DataDirectoryLock.h"
#include "support/TestEngine.h"

namespace {

using Lexora::Platform::DataDirectoryLock;
using Status = DataDirectoryLock::Status;
namespace fs = std::filesystem;

struct Folder {
    std::string path = Lexora::Testing::MakeTempDir("lock");
    // Locals are destroyed in reverse order, so locks declared after the folder have let go by the
    // time it is removed.
    ~Folder() { fs::remove_all(path); }
};

TEST(DataDirectoryLock, ASecondHoldOnTheFolderIsRefusedUntilTheFirstIsReleased) {
    Folder folder;
    {
        // The inner scope sets how long the hold lasts: leaving it destroys the lock, and the last
        // check of the test relies on that.
        auto first = DataDirectoryLock::TryAcquire(folder.path);
        ASSERT_EQ(first.GetStatus(), Status::Held) << first.Error();
        EXPECT_EQ(first.LockFilePath(), folder.path + "/lexora.lock");
        EXPECT_EQ(first.Explanation(), "");

        // The refusal applies inside one process too, so the owner reported here is the test's own
        // process id.
        const auto second = DataDirectoryLock::TryAcquire(folder.path);
        EXPECT_EQ(second.GetStatus(), Status::HeldByAnother);
        EXPECT_EQ(second.OwnerProcessId(), ::getpid());
        EXPECT_EQ(second.Explanation(),
                  "another Lexora (process " + std::to_string(::getpid()) +
                      ") is already running on the data folder " + folder.path +
                      "; close it first, or start this one with another --data-dir");

        // A hold moved elsewhere is still the one hold.
        DataDirectoryLock moved = std::move(first);
        EXPECT_TRUE(moved.Held());
        // This refused attempt is a temporary that dies at once. The hold itself now lives in the
        // moved-to object and ends with it.
        EXPECT_EQ(DataDirectoryLock::TryAcquire(folder.path).GetStatus(), Status::HeldByAnother);
    }
    EXPECT_TRUE(DataDirectoryLock::TryAcquire(folder.path).Held());
}

TEST(DataDirectoryLock, AnotherProcessHoldingTheFolderIsNamed) {
    Folder folder;
    // The child reports its result through the first pipe. Nothing is written to the second, so
    // the child's read on it blocks and keeps the hold alive until the kill.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto hold = DataDirectoryLock::TryAcquire(folder.path);
        const char held = hold.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        char any;
        (void)!::read(done[0], &any, 1);
        ::_exit(0);
    }
    char held = 0;
    // Blocks until the child has tried to lock, so the attempt below cannot run before the
    // child's.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    const auto second = DataDirectoryLock::TryAcquire(folder.path);
    EXPECT_EQ(second.GetStatus(), Status::HeldByAnother);
    EXPECT_EQ(second.OwnerProcessId(), child);

    // The hold ends with its process, however it ends.
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // SIGKILL lets no destructor run in the child, and waitpid returns only once it has ended. The
    // folder must therefore be free without any clean-up by the holder.
    EXPECT_TRUE(DataDirectoryLock::TryAcquire(folder.path).Held());
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(DataDirectoryLock, AFolderThatCannotHoldTheLockFileFails) {
    Folder folder;
    // A missing folder is reported as a failure and not as another owner, with the system's reason
    // alone in the error and the full lock file path in the explanation.
    const auto missing = DataDirectoryLock::TryAcquire(folder.path + "/not-there");
    EXPECT_EQ(missing.GetStatus(), Status::Failed);
    EXPECT_EQ(missing.Error(), "No such file or directory");
    EXPECT_EQ(missing.Explanation(), "the data folder " + folder.path +
                                         "/not-there cannot be locked: the lock file " +
                                         folder.path +
                                         "/not-there/lexora.lock cannot be opened "
                                         "(No such file or directory)");
}

}  // namespace
