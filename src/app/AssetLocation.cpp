// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AssetLocation.h"

#include <SDL.h>

#include <filesystem>

#ifndef LEXORA_INSTALLED_ASSETS_FROM_BIN
// Picks the assets folder by trying places in a fixed order and stops at the first that fits; the
// result carries either a path with its origin or an error. The short overload asks SDL for the
// program's folder and passes it on with this relative path, which a build may define differently.
#define LEXORA_INSTALLED_ASSETS_FROM_BIN "../share/lexora"
#endif

namespace Lexora {

namespace {
namespace fs = std::filesystem;

// A folder that merely happens to be called "assets" beside an installed program is not
// ours: the catalogue tells.
bool LooksLikeGameAssets(const fs::path& dir) {
    // With an error_code these checks answer false for a missing or unreadable path instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(dir, ec) && fs::is_regular_file(dir / "catalogue.json", ec);
}
}  // namespace

AssetLocation LocateAssets(const std::string& assetsOption, const std::string& programDir,
                           const std::string& installedFromProgram) {
    AssetLocation found;
    std::error_code ec;
    if (!assetsOption.empty()) {
        // Named by the player: used as given, never silently replaced by another copy.
        if (!fs::is_directory(assetsOption, ec)) {
            found.error = "assets folder not found: " + assetsOption + " (use --assets DIR)";
            return found;
        }
        found.path = assetsOption;
        found.origin = "from --assets";
        return found;
    }
    // Without a known program folder the search starts from the current directory.
    const fs::path program = programDir.empty() ? fs::path(".") : fs::path(programDir);
    const fs::path beside = program / "assets";
    if (LooksLikeGameAssets(beside)) {
        found.path = beside.lexically_normal().string();
        found.origin = "beside the program";
        return found;
    }
    // Works on the text alone: "bin/../share/lexora" becomes "share/lexora", with no symbolic
    // links resolved.
    const fs::path installed = (program / installedFromProgram).lexically_normal();
    if (LooksLikeGameAssets(installed)) {
        found.path = installed.string();
        found.origin = "under the install prefix";
        return found;
    }
    found.error = "assets folder not found: neither " + beside.lexically_normal().string() +
                  " nor " + installed.string() + " holds the game's assets (use --assets DIR)";
    return found;
}

AssetLocation LocateAssets(const std::string& assetsOption) {
    std::string programDir;
    // Stays empty when SDL returns null; otherwise the text is copied before SDL's buffer is
    // freed.
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    return LocateAssets(assetsOption, programDir, LEXORA_INSTALLED_ASSETS_FROM_BIN);
}

}  // namespace Lexora
