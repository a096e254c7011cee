// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>

namespace Lexora::Platform::FileSystem {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string SystemReason(int code) {
    return std::strerror(code);
}

constexpr const char* kIsADirectory = "it is a directory, not a file";
constexpr const char* kNotARegularFile = "it is not a regular file";

// Why an opened descriptor is not a file to read or append to ("" when it is one).
std::string NotAFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return SystemReason(errno);
    if (S_ISREG(info.st_mode)) return {};
    return S_ISDIR(info.st_mode) ? kIsADirectory : kNotARegularFile;
}

// Opened without waiting (a pipe's open would wait for its other end), then checked, then
// made blocking again for the reads or writes that follow. -1 with `error` set otherwise.
int OpenRegular(const std::string& path, int flags, std::string* error) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int code = errno;
        struct stat info {};
        if (code == ELOOP && (flags & O_NOFOLLOW))
            SetError(error, "it is a symbolic link");
        else if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            SetError(error, S_ISDIR(info.st_mode) ? kIsADirectory : kNotARegularFile);
        else
            SetError(error, SystemReason(code));
        return -1;
    }
    std::string wrong = NotAFile(fd);
    const int status = wrong.empty() ? ::fcntl(fd, F_GETFL) : -1;
    if (wrong.empty() && (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0))
        wrong = SystemReason(errno);
    if (!wrong.empty()) {
        ::close(fd);
        SetError(error, wrong);
        return -1;
    }
    return fd;
}

// A new, empty file beside the target that no other writer can be using: a name of its
// own, created exclusively. Permissions follow the umask, as for any file the game makes.
int CreateTemporary(const std::filesystem::path& target, std::string& temporary,
                    std::string* error) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[40];
        std::snprintf(suffix, sizeof suffix, ".%ld-%08x-%u.tmp", static_cast<long>(::getpid()),
                      seed, counter.fetch_add(1));
        // Appended piece by piece: GCC 12 at -O3 takes "." + string for an overlapping copy.
        std::string name = ".";
        name += target.filename().string();
        name += suffix;
        temporary = (folder / name).string();
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    SetError(error, "a temporary file cannot be created in " +
                        (folder.empty() ? std::string(".") : folder.string()) + ": " +
                        SystemReason(errno));
    return -1;
}

// write may take fewer bytes than asked, so each pass resumes at the offset reached, and a call
// interrupted by a signal is repeated. On false, errno still holds the cause for the caller's
// message, so nothing that could change it may run in between. Empty contents succeed without a
// write.
bool WriteFully(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// 0 on success, else the errno of the failing open or fsync.
int SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would reject; "." names the folder it
    // lies in.
    const int dirFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return errno;
    // The errno of fsync is kept before close can overwrite it.
    const int result = ::fsync(dirFd) == 0 ? 0 : errno;
    ::close(dirFd);
    return result;
}

// "<pid>" of ".<file>.<pid>-<seed>-<n>.tmp"; 0 for any other name.
long WriterOf(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return 0;
    return std::strtol(name.c_str() + prefix.size(), nullptr, 10);
}

// Temporary files of writers that were killed mid-write, and the one fixed name earlier
// versions used: removed once per process and target, so they never pile up. A file whose
// writer still runs is left alone.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    static std::mutex mutex;
    static std::set<std::string> done;
    {
        std::lock_guard lock(mutex);
        if (!done.insert(target.string()).second) return;
    }
    const std::string file = target.filename().string();
    const std::string prefix = "." + file + ".";
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const long writer = WriterOf(name, prefix);
        const bool gone =
            writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
        if (gone || name == prefix + "tmp") std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    // Any failure of stat counts as Missing, a symbolic link with no target included.
    if (::stat(path.c_str(), &info) != 0) return Kind::Missing;
    if (S_ISREG(info.st_mode)) return Kind::File;
    if (S_ISDIR(info.st_mode)) return Kind::Directory;
    return Kind::Other;
}

std::optional<std::string> ReadAll(const std::string& path, std::string* error) {
    const int fd = OpenRegular(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    ::fstat(fd, &info);
    std::string contents;
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            SetError(error, SystemReason(code));
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return contents;
}

bool WriteAllAtomic(const std::string& path, const std::string& contents, std::string* error) {
    const std::filesystem::path target(path);
    if (KindOf(path) == Kind::Directory) {
        SetError(error, kIsADirectory);
        return false;
    }
    // A name of its own for each write: two writers on one target (two games on one folder,
    // or a game and a tool) each replace the file whole, and the last rename wins.
    RemoveStaleTemporaries(target);
    std::string temporary;
    const int fd = CreateTemporary(target, temporary, error);
    if (fd < 0) return false;
    std::string failure;
    if (!WriteFully(fd, contents))
        failure = "writing the temporary file failed: " + SystemReason(errno);
    else if (::fsync(fd) != 0)
        failure = "flushing the temporary file failed: " + SystemReason(errno);
    // A full disk or a network folder may report a lost write only here.
    if (::close(fd) != 0 && failure.empty())
        failure = "closing the temporary file failed: " + SystemReason(errno);
    if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        failure = "replacing the file failed: " + SystemReason(errno);
    if (!failure.empty()) {
        std::remove(temporary.c_str());
        SetError(error, failure);
        return false;
    }
    if (const int code = SyncFolder(target.parent_path())) {
        SetError(error, "the file was replaced but its folder could not be flushed to disk: " +
                            SystemReason(code));
        return false;
    }
    return true;
}

int OpenForAppend(const std::string& path, std::string* error) {
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, error);
}

bool Exists(const std::string& path) {
    return KindOf(path) == Kind::File;
}

bool Delete(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

bool Rename(const std::string& from, const std::string& to, std::string* error) {
    // Cleared first, so that true with a non-empty text can only mean that the folder flush
    // failed.
    if (error) error->clear();
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        SetError(error, SystemReason(errno));
        return false;
    }
    if (const int code = SyncFolder(std::filesystem::path(to).parent_path()))
        SetError(error,
                 "renamed, but the folder could not be flushed to disk: " + SystemReason(code));
    return true;
}

std::optional<std::string> MoveAside(const std::string& path, const std::string& stem,
                                     std::string* error) {
    // Two moves within one stem (one second) must not overwrite each other.
    std::string candidate = stem + ".json";
    // With stem "old", and "old.json" and "old-2.json" both taken, the result is "old-3.json".
    // Anything at a candidate's path, a folder too, makes it taken.
    for (int n = 2; KindOf(candidate) != Kind::Missing; ++n)
        candidate = stem + "-" + std::to_string(n) + ".json";
    if (!Rename(path, candidate, error)) return std::nullopt;
    return candidate;
}

bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    // The return value is ignored because it is false for a folder that already exists; the check
    // below decides instead.
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

}  // namespace Lexora::Platform::FileSystem
