// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace Lexora::Platform {

namespace {

// Takes an exclusive flock on a data folder and on a lock file inside it, and reads the holder's
// process id from that file when the hold is refused. TryAcquire locks the folder first; LockFile
// then opens, locks and verifies the file and writes this process's id. StillHeld compares both
// descriptors with what their names show now and retakes a lock file that was deleted. The
// descriptors, -1 when absent, carry the hold, while status_ and error_ carry the outcome.
long ReadProcessId(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(text, text + n, pid);
    return error == std::errc() && pid > 0 ? pid : 0;
}

long ReadProcessId(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a pipe, and the regular-file test comes before any
    // read. Each failure gives 0, meaning the id is unknown.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info {};
    const long pid = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ReadProcessId(fd) : 0;
    ::close(fd);
    return pid;
}

void WriteProcessId(int fd) {
    // The file is emptied before the write, so the tail of a longer id cannot stay behind a
    // shorter one.
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Only a hint for whoever finds the folder held: a failed write leaves the hold intact.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

int TryLock(int fd) {
    int result;
    // A signal can interrupt flock, which says nothing about who holds the lock, so that case is
    // tried again. The result is 0 or the errno value; EWOULDBLOCK means the lock is taken.
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Opens the lock file without following a link and without waiting on a pipe; -1 with the
// reason otherwise.
int OpenLockFile(const std::string& path, int extraFlags, std::string& error) {
    const int fd = ::open(
        path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link; remove it" : std::strerror(errno);
        // A directory opened for writing gives EISDIR and a socket ENXIO. What does open without
        // being a regular file is caught by fstat below.
        if (errno == ENXIO || errno == EISDIR) error = "it is not a regular file";
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "it is not a regular file";
        return -1;
    }
    return fd;
}

}  // namespace

DataDirectoryLock DataDirectoryLock::TryAcquire(const std::string& folder) {
    DataDirectoryLock lock;
    lock.folder_ = folder;
    lock.path_ = folder + "/" + kFileName;
    // Failing to open the folder does not end the attempt: LockFile still runs and reports its own
    // reason.
    lock.folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock.folderFd_ >= 0) {
        const int code = TryLock(lock.folderFd_);
        if (code == EWOULDBLOCK) {
            lock.status_ = Status::HeldByAnother;
            // The lock file has not been opened yet at this point, so the id is read by path.
            lock.ownerPid_ = ReadProcessId(lock.path_);
            lock.Release();
            return lock;
        }
        // A folder that cannot be locked (a network file system) leaves the file's lock alone.
        if (code != 0) {
            ::close(lock.folderFd_);
            lock.folderFd_ = -1;
        }
    }
    if (lock.LockFile()) {
        lock.status_ = Status::Held;
        return lock;
    }
    // LockFile has already set the status or the error. Releasing here also gives up the folder's
    // lock, so a failed attempt does not keep others out.
    lock.Release();
    return lock;
}

bool DataDirectoryLock::LockFile() {
    // Another process may delete the file between our open and our lock; the lock is only
    // worth having on the file the name still shows.
    for (int attempt = 0; attempt < 5; ++attempt) {
        fd_ = OpenLockFile(path_, 0, error_);
        if (fd_ < 0) return false;
        if (const int code = TryLock(fd_); code != 0) {
            if (code == EWOULDBLOCK) {
                status_ = Status::HeldByAnother;
                // An flock is advisory, so the file can be read while another process holds it.
                ownerPid_ = ReadProcessId(fd_);
            } else {
                error_ = std::strerror(code);
                opened_ = true;
            }
            return false;
        }
        // If the file is deleted and made again after our open, we hold a lock on the old inode
        // while another process can lock the new one. Only a match with the name ends the loop
        // with success.
        if (SameFile(fd_, path_)) {
            WriteProcessId(fd_);
            return true;
        }
        ::close(fd_);
        // Cleared because Release closes any descriptor that is not negative, and this one is
        // closed already.
        fd_ = -1;
    }
    error_ = "it keeps being replaced";
    return false;
}

bool DataDirectoryLock::SameFile(int fd, const std::string& path) const {
    struct stat opened {
    }, named{};
    // Device and inode number together identify a file; the path alone would not show that it was
    // replaced.
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool DataDirectoryLock::StillHeld(std::string* why) {
    const auto lose = [&](std::string reason) {
        lost_ = true;
        error_ = std::move(reason);
        if (why) *why = error_;
        return false;
    };
    // A loss is final: later calls repeat the first reason without looking at the disk again.
    if (lost_) {
        if (why) *why = error_;
        return false;
    }
    if (status_ != Status::Held) return lose("the data folder " + folder_ + " is not held");
    // Checked before the lock file, whose path runs through the folder's name: in a replaced
    // folder, LockFile would make and lock a file in the wrong place.
    if (folderFd_ >= 0 && !SameFile(folderFd_, folder_))
        return lose("the data folder " + folder_ +
                    " was moved or replaced while the game ran; progress is no longer saved");
    if (SameFile(fd_, path_)) return true;
    // The lock file was deleted (or replaced): take the name back. With the folder locked
    // no other game can be in; without, only a lock on the new file shows that.
    ::close(fd_);
    fd_ = -1;
    if (LockFile()) return true;
    const std::string other = ownerPid_ > 0
                                  ? "another Lexora (process " + std::to_string(ownerPid_) + ")"
                                  : std::string("another Lexora");
    // status_ was Held on the way in, so HeldByAnother can only have been set by the LockFile call
    // above.
    return lose(status_ == Status::HeldByAnother
                    ? "the lock file " + path_ + " was removed and " + other +
                          " now uses the data folder; progress is no longer saved, close one "
                          "of the two games"
                    : "the lock file " + path_ + " was removed and cannot be made again (" +
                          error_ + "); progress is no longer saved");
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : status_(other.status_),
      fd_(std::exchange(other.fd_, -1)),
      folderFd_(std::exchange(other.folderFd_, -1)),
      lost_(other.lost_),
      ownerPid_(other.ownerPid_),
      opened_(other.opened_),
      folder_(std::move(other.folder_)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {
    // The source has given its descriptors away and must not go on reporting Held.
    other.status_ = Status::Failed;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        // The hold this object already has must be closed first; overwriting its descriptors would
        // leave them open and the old folder locked.
        Release();
        status_ = std::exchange(other.status_, Status::Failed);
        fd_ = std::exchange(other.fd_, -1);
        folderFd_ = std::exchange(other.folderFd_, -1);
        lost_ = other.lost_;
        ownerPid_ = other.ownerPid_;
        opened_ = other.opened_;
        folder_ = std::move(other.folder_);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    Release();
}

// Leaves status_, ownerPid_ and error_ as they are, so a released object can still explain why it
// got no hold. Resetting the descriptors makes a second call harmless.
void DataDirectoryLock::Release() {
    // Closing the only descriptor of an open file or folder drops its flock.
    if (fd_ >= 0) ::close(fd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    fd_ = -1;
    folderFd_ = -1;
}

std::string DataDirectoryLock::Explanation() const {
    switch (status_) {
        case Status::Held:
            return {};
        case Status::HeldByAnother:
            return "another Lexora" +
                   (ownerPid_ > 0 ? " (process " + std::to_string(ownerPid_) + ")"
                                  : std::string()) +
                   " is already running on the data folder " + folder_ +
                   "; close it first, or start this one with another --data-dir";
        case Status::Failed:
            break;
    }
    return "the data folder " + folder_ + " cannot be locked: the lock file " + path_ +
           (opened_ ? " cannot be locked (" : " cannot be opened (") + error_ + ")";
}

}  // namespace Lexora::Platform
