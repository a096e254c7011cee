/*
 * Reads, replaces, renames and deletes whole files through POSIX calls and std::filesystem,
 * reporting failure through return values and an optional text. A write runs in a fixed order:
 * fill a temporary file beside the target, flush it, close it, rename it over the target, then
 * flush the folder that holds the name. Rename ends with the same folder flush, and MoveAside
 * picks a free name and hands the move to Rename. No state is kept between calls.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Lexora::Platform::FileSystem {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string SystemReason(int code) {
    return std::strerror(code);
}

constexpr const char* kIsADirectory = "it is a directory, not a file";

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, SystemReason(errno));
        return std::nullopt;
    }
    // A directory can be opened read-only, so the type is checked after opening. Asking the
    // descriptor rather than the path makes the file checked the same one that is read. The zeroed
    // struct lets a failed fstat fall through to the "not a regular file" text.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool directory = S_ISDIR(info.st_mode);
        ::close(fd);
        SetError(error, directory ? kIsADirectory : "it is not a regular file");
        return std::nullopt;
    }
    std::string contents;
    // The size is only a hint that saves reallocations; the loop reads until end of file, so a
    // file that grows or shrinks meanwhile is still read to its real end.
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
    // One fixed temporary name per target: a write cut short by a crash leaves at most this
    // one file, which the next write truncates and reuses. Two processes writing one target
    // would share it; the game holds a lock on its data folder so that never happens.
    // Appended piece by piece: GCC 12 at -O3 takes "." + string for an overlapping copy.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    // "save/a.json" gives "save/.a.json.tmp". Staying in the target's folder keeps both names on
    // one file system, which rename requires.
    const std::string temporary = (target.parent_path() / name).string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error,
                 "the temporary file " + temporary + " cannot be created: " + SystemReason(errno));
        return false;
    }
    std::string failure;
    if (!WriteFully(fd, contents))
        failure = "writing the temporary file failed: " + SystemReason(errno);
    else if (::fsync(fd) != 0)
        failure = "flushing the temporary file failed: " + SystemReason(errno);
    // A full disk or a network folder may report a lost write only here.
    if (::close(fd) != 0 && failure.empty())
        failure = "closing the temporary file failed: " + SystemReason(errno);
    // Reached with an empty failure only after write, flush and close all succeeded, so the
    // target's name is never moved onto incomplete data. Before this call the old file is
    // untouched.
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
