#pragma once
// Whole-file helpers on real paths. Writes go to a temporary file in the same folder, are
// flushed to disk and renamed over the target, so a crash never leaves a truncated file.

#include <optional>
#include <string>

namespace Lexora::Platform::FileSystem {

std::optional<std::string> ReadAll(const std::string& path);
/// Atomic replace of the whole file. False (and the old file intact) on any failure.
bool WriteAllAtomic(const std::string& path, const std::string& contents);
bool Exists(const std::string& path);
bool Delete(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool CreateDirectories(const std::string& path);

}  // namespace Lexora::Platform::FileSystem
