// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a font's file is. The game's fonts are DejaVu Sans, which distributions package on
// their own (Debian: fonts-dejavu-core): a folder of the game's assets may hold copies (the
// build tree does), else the distribution's standard folder, else wherever fontconfig says
// the DejaVu Sans files are. Fontconfig is asked only when the folders lack a font, and once.

#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform::Sdl {

class FontFinder {
public:
    /// Looks in the folders in turn, then (when askFontconfig) in the folders of the files
    /// fontconfig lists for the font family.
    FontFinder(std::vector<std::string> folders, bool askFontconfig, std::string family = kFamily);
    /// The game's search: the assets' fonts folder, the standard folder, fontconfig.
    static FontFinder ForAssets(const std::string& assetsFontsFolder);

    /// The file "<folder>/<name>.ttf" of the first folder that has it; "" when none does.
    std::string PathOf(const std::string& name) const;
    /// Where PathOf looks, for messages: "A, B or fontconfig's DejaVu Sans".
    std::string Places() const;

    static constexpr const char* kFamily = "DejaVu Sans";
    static constexpr const char* kStandardFolder = "/usr/share/fonts/truetype/dejavu";

private:
    const std::vector<std::string>& FontconfigFolders() const;

    std::vector<std::string> folders_;
    bool askFontconfig_;
    std::string family_;
    mutable std::optional<std::vector<std::string>> fontconfigFolders_;
};

/// Empty when every one of the fonts is found; else one line naming the first missing font,
/// where it was looked for and the package that has it.
std::string MissingFontsError(const FontFinder& finder, const std::vector<std::string>& names);

}  // namespace Lexora::Platform::Sdl
