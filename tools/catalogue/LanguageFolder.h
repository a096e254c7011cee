// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands need to know of an assets folder before they look at its levels: the
// language its catalogue names, that language's letter rules and its common-word list.
// English is the folder `assets`; every other language is a folder of its own
// (`assets/languages/<code>`) with a catalogue that says "language": "<code>".

#include <filesystem>
#include <optional>
#include <string>

#include "content/LetterRules.h"

namespace Lexora::Tools {

struct LanguageFolder {
    std::string language;                ///< the catalogue's language code ("en" when unset)
    const LetterRules* rules = nullptr;  ///< null for a language without letter rules
    std::string commonWordFile;          ///< the catalogue's dailyPuzzleWordFile
};

/// Reads `assetsDir`/catalogue.json's settings (no level file); none, with the reason,
/// when it cannot be read.
std::optional<LanguageFolder> ReadLanguageFolder(const std::filesystem::path& assetsDir,
                                                 std::string* error = nullptr);

}  // namespace Lexora::Tools
