// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive hold on a data folder for the life of the game process. Two processes on one
// folder would tear each other's save (both replace the same files), so the game takes the
// hold before it touches the folder and a second process stops.
//
// The hold is an advisory lock (flock) on the folder itself and on the file "lexora.lock" in
// it; the system drops both when the process ends, however it ends, so a crash never leaves
// the folder locked. The folder's lock is the one a player cannot undo by deleting a file;
// the file's lock also keeps out earlier versions of the game, which lock only the file, and
// stands alone where the folder cannot be locked (some network file systems). The holder
// writes its process id into the file: a later process that finds the folder held can name,
// and reach, the one running (for instance to hand it a link it was started with).
//
// The lock file is opened without following links and must be a regular file: a link would
// make the hold truncate whatever it points at.

#include <string>

namespace Lexora::Platform {

class DataDirectoryLock {
public:
    enum class Status {
        Held,           // this object holds the folder
        HeldByAnother,  // another process (or another hold in this one) has it
        Failed,         // the lock file could not be opened or locked; see Error()
    };

    static constexpr const char* kFileName = "lexora.lock";

    /// Tries once, without waiting.
    static DataDirectoryLock TryAcquire(const std::string& folder);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    /// Releases the hold.
    ~DataDirectoryLock();

    Status GetStatus() const { return status_; }
    bool Held() const { return status_ == Status::Held; }
    const std::string& LockFilePath() const { return path_; }
    /// With HeldByAnother: the process id the holder wrote into the lock file, or 0 when it
    /// could not be read.
    long OwnerProcessId() const { return ownerPid_; }
    /// With Failed: the reason in the system's words.
    const std::string& Error() const { return error_; }
    /// One sentence for the player about a hold that was not obtained (empty when held).
    std::string Explanation() const;

    /// Whether this process still holds the folder; asked before each save. A deleted lock
    /// file is made again (the folder's lock shows no one else came in). A folder moved or
    /// replaced, or a lock file another process now holds, is a hold lost for good, with
    /// the reason for the player in `why`.
    bool StillHeld(std::string* why);

private:
    DataDirectoryLock() = default;
    void Release();
    bool LockFile();
    bool SameFile(int fd, const std::string& path) const;

    Status status_ = Status::Failed;
    int fd_ = -1;
    int folderFd_ = -1;
    bool lost_ = false;
    long ownerPid_ = 0;
    bool opened_ = false;  // with Failed: the file opened but the lock call failed
    std::string folder_, path_, error_;
};

}  // namespace Lexora::Platform
