// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game reads its assets from: the folder --assets names; else the "assets" folder
// beside the executable (the build tree); else the installed copy under the install prefix
// (share/lexora, found relative to the executable, so an unpacked package works wherever it
// lies).

#include <string>

namespace Lexora {

struct AssetLocation {
    std::string path;    // empty when none was found
    std::string origin;  // how it was chosen, for the log line
    std::string error;   // why none was found

    bool Found() const { return !path.empty(); }
    /// The one log line that says which folder the game uses.
    std::string LogLine() const { return "Assets: " + path + " (" + origin + ")"; }
};

/// programDir is the executable's folder (with or without a trailing slash);
/// installedFromProgram the installed assets' path relative to it ("../share/lexora").
AssetLocation LocateAssets(const std::string& assetsOption, const std::string& programDir,
                           const std::string& installedFromProgram);

/// The executable's folder (SDL's base path) and the relative path the build configured.
AssetLocation LocateAssets(const std::string& assetsOption);

}  // namespace Lexora
