// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file helpers on real paths. Writes go to a temporary file of their own in the same
// folder, are flushed to disk and renamed over the target, so a crash never leaves a
// truncated file and two writers never share a half-written one.
//
// Functions that can fail take an optional `error` that receives the reason as a short
// phrase with the system's own words for it ("Permission denied", "it is a directory, not a
// file"). The phrase never repeats the path asked for: the caller names it once, in its own
// message.

#include <optional>
#include <string>

namespace Lexora::Platform::FileSystem {

enum class Kind { Missing, File, Directory, Other };
/// What the path names, following symbolic links.
Kind KindOf(const std::string& path);

/// The whole file; none when it cannot be opened or read, or is not a regular file. Never
/// waits on what is not a file (a named pipe stands for one until a writer comes).
std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
/// A descriptor for appending to the regular file (created when missing), or -1 with the
/// reason. Refused without waiting: a link (the append would land in what it points at), a
/// pipe, a device, a folder.
int OpenForAppend(const std::string& path, std::string* error = nullptr);
/// Atomic replace of the whole file. False (and the old file intact) on any failure,
/// including a flush of the file or of its folder that reports an error.
bool WriteAllAtomic(const std::string& path, const std::string& contents,
                    std::string* error = nullptr);
/// Whether the path is a regular file.
bool Exists(const std::string& path);
bool Delete(const std::string& path);
/// Renames and flushes the destination's folder, so the new name survives a power cut. True
/// once renamed; a flush that failed afterwards is still reported in `error` (empty else).
bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
/// Moves a file (or whatever is at the path) aside to `stem` + ".json", or `stem` + "-2.json"
/// and so on when that name is taken; nothing is deleted. Needs write access to the folder
/// only, not to the file. The new path, or none; `error` as for Rename.
std::optional<std::string> MoveAside(const std::string& path, const std::string& stem,
                                     std::string* error = nullptr);
bool CreateDirectories(const std::string& path);

}  // namespace Lexora::Platform::FileSystem
