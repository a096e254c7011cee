// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the per-user folders (the save's, the preferences', the analytics log's:
// platform/UserFolders.h). File names are relative to it; a name that would leave the folder
// is refused.

#include <functional>
#include <optional>
#include <string>

namespace Lexora::Platform {

class DataDirectory {
public:
    explicit DataDirectory(std::string root);
    const std::string& Root() const { return root_; }
    /// Full path of a file in the folder ("" for a name that would leave it).
    std::string PathOf(const std::string& name) const;

    std::optional<std::string> Read(const std::string& name) const;
    bool Write(const std::string& name, const std::string& contents) const;
    /// Writers that replace files in the folder (the save) ask first: the guard says whether
    /// this process may still write here, and why not. Without a guard, always.
    using WriteGuard = std::function<bool(std::string* why)>;
    void SetWriteGuard(WriteGuard guard) { guard_ = std::move(guard); }
    bool MayWrite(std::string* why) const;
    bool Exists(const std::string& name) const;
    bool Delete(const std::string& name) const;

private:
    std::string root_;
    WriteGuard guard_;
};

}  // namespace Lexora::Platform
