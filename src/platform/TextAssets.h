// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text assets shipped with the game, read from the assets folder by relative path.

#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform {

class TextAssets {
public:
    explicit TextAssets(std::string root);
    const std::string& Root() const { return root_; }
    /// Whether the path names a file inside the assets folder: not empty, not absolute, no
    /// ".." anywhere (so "a/../b" is refused even when it would resolve inside), no NUL
    /// byte (which would cut the name short). The level tool checks content with this rule.
    static bool IsInsideAssets(const std::string& relativePath);
    /// Full path of an asset ("" for a path that would leave the assets folder).
    std::string PathOf(const std::string& relativePath) const;
    std::optional<std::string> Load(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;
    /// Relative paths of the files directly in a folder with the given extension
    /// (".wav", for example; empty for all), sorted by name.
    std::vector<std::string> List(const std::string& folder,
                                  const std::string& extension = {}) const;

private:
    std::string root_;
};

}  // namespace Lexora::Platform
