// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextAssets.h"

#include <algorithm>
#include <filesystem>

#include "platform/FileSystem.h"

namespace Lexora::Platform {

// Reads and lists files below a root folder by relative path. Each lookup goes through PathOf,
// which returns an empty string for a refused path; Load then gives nullopt, Exists false and List
// an empty result. Trailing slashes are cut from the root because PathOf adds its own.
TextAssets::TextAssets(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

bool TextAssets::IsInsideAssets(const std::string& relativePath) {
    // Two dots are refused anywhere, even inside a name such as "a..b".
    return !relativePath.empty() && relativePath.front() != '/' &&
           relativePath.find("..") == std::string::npos &&
           relativePath.find('\0') == std::string::npos;
}

std::string TextAssets::PathOf(const std::string& relativePath) const {
    if (!IsInsideAssets(relativePath)) return {};
    return root_ + "/" + relativePath;
}

std::optional<std::string> TextAssets::Load(const std::string& relativePath) const {
    const auto path = PathOf(relativePath);
    if (path.empty()) return std::nullopt;
    return FileSystem::ReadAll(path);
}

bool TextAssets::Exists(const std::string& relativePath) const {
    const auto path = PathOf(relativePath);
    return !path.empty() && FileSystem::Exists(path);
}

std::vector<std::string> TextAssets::List(const std::string& folder,
                                          const std::string& extension) const {
    std::vector<std::string> out;
    const auto path = PathOf(folder);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_directory(path, ec)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
        if (!entry.is_regular_file()) continue;
        // The extension includes its dot, as in ".txt"; an empty one accepts every regular file.
        if (!extension.empty() && entry.path().extension() != extension) continue;
        out.push_back(folder + "/" + entry.path().filename().string());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Lexora::Platform
