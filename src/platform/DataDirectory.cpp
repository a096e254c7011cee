// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataDirectory.h"

#include "platform/FileSystem.h"

namespace Lexora::Platform {

// Turns names into paths under one root and leaves the file work to FileSystem. Read, Write,
// Exists and Delete all go through PathOf first and take its empty result as a refusal; Write also
// asks the guard through MayWrite.
DataDirectory::DataDirectory(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    if (!root_.empty()) FileSystem::CreateDirectories(root_);
}

std::string DataDirectory::PathOf(const std::string& name) const {
    // The test for ".." is on plain text, so a name like "a..b" is refused too.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return {};
    return root_ + "/" + name;
}

std::optional<std::string> DataDirectory::Read(const std::string& name) const {
    const auto path = PathOf(name);
    if (path.empty()) return std::nullopt;
    return FileSystem::ReadAll(path);
}

bool DataDirectory::Write(const std::string& name, const std::string& contents) const {
    const auto path = PathOf(name);
    std::string why;
    // The guard's reason is dropped here; a caller that wants it asks MayWrite itself.
    return !path.empty() && MayWrite(&why) && FileSystem::WriteAllAtomic(path, contents);
}

bool DataDirectory::MayWrite(std::string* why) const {
    std::string reason;
    // When writing is allowed, `why` keeps whatever it held.
    if (!guard_ || guard_(&reason)) return true;
    if (why) *why = std::move(reason);
    return false;
}

bool DataDirectory::Exists(const std::string& name) const {
    const auto path = PathOf(name);
    return !path.empty() && FileSystem::Exists(path);
}

bool DataDirectory::Delete(const std::string& name) const {
    const auto path = PathOf(name);
    return !path.empty() && FileSystem::Delete(path);
}

}  // namespace Lexora::Platform
