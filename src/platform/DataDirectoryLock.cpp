/*
 * Takes a non-blocking flock on a file in the data folder and carries the outcome in a move-only
 * object. TryAcquire opens the file, then either records its own process id there or reads the id
 * the holder left. The descriptor is the hold: a move passes it on, and closing it in Release ends
 * it.
 */
#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace Lexora::Platform {

namespace {

long ReadProcessId(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(text, text + n, pid);
    // Parsing stops at the newline WriteProcessId adds, so "4321\n" gives 4321; text that is no
    // number, overflows or is not positive gives 0.
    return error == std::errc() && pid > 0 ? pid : 0;
}

void WriteProcessId(int fd) {
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Only a hint for whoever finds the folder held: a failed write leaves the hold intact.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

DataDirectoryLock DataDirectoryLock::TryAcquire(const std::string& folder) {
    DataDirectoryLock lock;
    lock.folder_ = folder;
    lock.path_ = folder + "/" + kFileName;
    lock.fd_ = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) {
        lock.error_ = std::strerror(errno);
        return lock;
    }
    int result;
    // Only a call interrupted by a signal is repeated; a folder held elsewhere is reported at
    // once.
    do {
        result = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        lock.status_ = Status::Held;
        WriteProcessId(lock.fd_);
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        lock.status_ = Status::HeldByAnother;
        // The holder writes its id after it gets the lock, so the file may still be empty here and
        // the id stays 0.
        lock.ownerPid_ = ReadProcessId(lock.fd_);
    } else {
        lock.error_ = std::strerror(errno);
        lock.opened_ = true;
    }
    // The outcome is already stored, errno text included, so the descriptor can go. Closing it
    // leaves the holder's lock alone, which belongs to a separate open of the file.
    lock.Release();
    return lock;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : status_(other.status_),
      fd_(std::exchange(other.fd_, -1)),
      ownerPid_(other.ownerPid_),
      opened_(other.opened_),
      folder_(std::move(other.folder_)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {
    other.status_ = Status::Failed;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        // Gives up this object's own hold first; overwriting fd_ would leak the descriptor and
        // keep its folder locked.
        Release();
        status_ = std::exchange(other.status_, Status::Failed);
        fd_ = std::exchange(other.fd_, -1);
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

void DataDirectoryLock::Release() {
    // Closing the only descriptor of the open file drops the flock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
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
