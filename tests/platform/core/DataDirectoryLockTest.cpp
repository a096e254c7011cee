// SPDX-License-Identifier: GPL-3.0-or-later
// One game process per data folder: the hold, what a second process finds, and release.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DataDirectoryLock.h"
#include "platform/FileSystem.h"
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

// A lock file that is a link would lead the hold to open, truncate and overwrite whatever
// it points at (the save, with all progress).
TEST(DataDirectoryLock, ALinkOrAnythingButAFileInPlaceOfTheLockFileIsRefused) {
    namespace FileSystem = Lexora::Platform::FileSystem;
    Folder folder;
    const std::string save = folder.path + "/save.json";
    const std::string lockFile = folder.path + "/lexora.lock";
    ASSERT_TRUE(FileSystem::WriteAllAtomic(save, R"({"progress":1})"));
    fs::create_symlink(save, lockFile);
    const auto linked = DataDirectoryLock::TryAcquire(folder.path);
    EXPECT_EQ(linked.GetStatus(), Status::Failed);
    EXPECT_EQ(linked.Explanation(), "the data folder " + folder.path +
                                        " cannot be locked: the lock file " + lockFile +
                                        " cannot be opened (it is a symbolic link; remove it)");
    EXPECT_EQ(FileSystem::ReadAll(save), R"({"progress":1})");

    fs::remove(lockFile);
    fs::create_directory(lockFile);
    const auto folderInTheWay = DataDirectoryLock::TryAcquire(folder.path);
    EXPECT_EQ(folderInTheWay.GetStatus(), Status::Failed);
    EXPECT_NE(folderInTheWay.Explanation().find("(it is not a regular file)"), std::string::npos)
        << folderInTheWay.Explanation();
}

// Players told that a game is running sometimes delete the lock file: the hold must stay,
// and the running game keeps its lock file (and so its process id) in place.
TEST(DataDirectoryLock, DeletingTheLockFileDoesNotLetASecondHoldIn) {
    Folder folder;
    auto first = DataDirectoryLock::TryAcquire(folder.path);
    ASSERT_TRUE(first.Held());
    fs::remove(first.LockFilePath());
    EXPECT_EQ(DataDirectoryLock::TryAcquire(folder.path).GetStatus(), Status::HeldByAnother);

    std::string why;
    EXPECT_TRUE(first.StillHeld(&why)) << why;
    EXPECT_TRUE(fs::is_regular_file(first.LockFilePath())) << "the lock file is made again";
    const auto second = DataDirectoryLock::TryAcquire(folder.path);
    EXPECT_EQ(second.GetStatus(), Status::HeldByAnother);
    EXPECT_EQ(second.OwnerProcessId(), ::getpid());
}

// A data folder moved away and replaced under the running game is no longer the folder it
// holds: saving there could overwrite what another game writes, so the hold reports it lost.
TEST(DataDirectoryLock, AReplacedFolderIsAHoldLost) {
    Folder parent;
    const std::string path = parent.path + "/data";
    fs::create_directory(path);
    auto hold = DataDirectoryLock::TryAcquire(path);
    ASSERT_TRUE(hold.Held());
    fs::rename(path, parent.path + "/moved");
    fs::create_directory(path);
    auto other = DataDirectoryLock::TryAcquire(path);
    ASSERT_TRUE(other.Held());
    std::string why;
    EXPECT_FALSE(hold.StillHeld(&why));
    EXPECT_EQ(why, "the data folder " + path +
                       " was moved or replaced while the game ran; progress is no longer saved");
    EXPECT_FALSE(hold.StillHeld(&why)) << "a lost hold stays lost";
}

}  // namespace
