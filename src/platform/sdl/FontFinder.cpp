// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Lexora::Platform::Sdl {

namespace {
// Finds a font by looking for its .ttf file in a list of folders, and turns to fontconfig when
// they all lack it. PathOf does the search and gets fontconfig's folders through
// FontconfigFolders, which keeps the answer of its first query. Fontconfig supplies folders, not
// the match itself, so the file name must still be exactly the font's name. MissingFontsError runs
// PathOf over the names needed and words the first failure with Places.
bool IsFile(const std::string& path) {
    std::error_code ec;
    // With the error code overload, a folder that is missing or unreadable gives false instead of
    // an exception.
    return std::filesystem::is_regular_file(path, ec);
}

// The folders of the files fontconfig lists for the family, in its order, each once.
std::vector<std::string> AskFontconfig(const std::string& family) {
    std::vector<std::string> folders;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    if (!config) return folders;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    if (!pattern || !objects) return folders;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config.get(), pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts) return folders;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // The string returned belongs to the pattern, so the folder is copied out before the font
        // set is destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const std::string folder =
            std::filesystem::path(reinterpret_cast<const char*>(file)).parent_path().string();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}
}  // namespace

FontFinder::FontFinder(std::vector<std::string> folders, bool askFontconfig, std::string family)
    : folders_(std::move(folders)), askFontconfig_(askFontconfig), family_(std::move(family)) {}

FontFinder FontFinder::ForAssets(const std::string& assetsFontsFolder) {
    return FontFinder({assetsFontsFolder, kStandardFolder}, true);
}

const std::vector<std::string>& FontFinder::FontconfigFolders() const {
    // An empty answer is kept too, so a failed query is not repeated. The member is filled from a
    // const method without a lock: threads sharing a finder must take turns.
    if (!fontconfigFolders_) fontconfigFolders_ = AskFontconfig(family_);
    return *fontconfigFolders_;
}

std::string FontFinder::PathOf(const std::string& name) const {
    const std::string file = name + ".ttf";
    for (const std::string& folder : folders_)
        if (IsFile(folder + "/" + file)) return folder + "/" + file;
    if (askFontconfig_)
        for (const std::string& folder : FontconfigFolders())
            if (IsFile(folder + "/" + file)) return folder + "/" + file;
    return "";
}

std::string FontFinder::Places() const {
    std::string places;
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        // The last folder gets " or " if fontconfig does not follow it: folders A, B and C give
        // "A, B or C".
        const bool last = i + 1 == folders_.size() && !askFontconfig_;
        places += (i == 0 ? "" : last ? " or " : ", ") + folders_[i];
    }
    if (askFontconfig_) places += (places.empty() ? "" : " or ") + ("fontconfig's " + family_);
    return places;
}

std::string MissingFontsError(const FontFinder& finder, const std::vector<std::string>& names) {
    // Stops at the first missing font; later names are not looked up.
    for (const std::string& name : names)
        if (finder.PathOf(name).empty())
            return "the font " + name + ".ttf is not in " + finder.Places() +
                   ": install the DejaVu fonts (on Debian and Ubuntu: fonts-dejavu-core)";
    return "";
}

}  // namespace Lexora::Platform::Sdl
