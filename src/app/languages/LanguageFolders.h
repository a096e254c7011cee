// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the game can be played in. English is the assets folder's own catalogue,
// levels and word lists; every other language is a folder "languages/<code>" inside the
// assets folder that holds the same files for that language (its catalogue names the
// language in its "language" key). Pictures, sounds, music and the service settings stay
// shared at the top of the assets folder.

#include <string>
#include <string_view>
#include <vector>

namespace Lexora::Platform {
class TextAssets;
}

namespace Lexora {

struct LanguageInfo {
    std::string code;  ///< ISO 639-1: "en", "es", ...
    std::string name;  ///< the language's name in the language itself: "Español"
};

/// The languages the game knows (each has letter rules), English first, in the order the
/// settings screen shows them.
const std::vector<LanguageInfo>& KnownLanguages();
/// The known language with that code; null for another code.
const LanguageInfo* FindLanguage(std::string_view code);
/// The codes of the known languages, as a list for a message: "en, es, fr, de".
std::string KnownLanguageCodes();

/// The folder a language's content lies in, relative to the assets folder: "" for English,
/// "languages/<code>" for the others.
std::string LanguageFolder(std::string_view code);

/// What keeps the language from being played with these assets, in a few words ("there is
/// no folder languages/de", "languages/de/catalogue.json is not JSON (...)"); empty when it
/// can be played. English is always there: the game does not start without its assets.
std::string LanguageFolderProblem(const Platform::TextAssets& assets, std::string_view code);

struct LanguageScan {
    /// The languages whose folders are present and sound, English first.
    std::vector<LanguageInfo> playable;
    struct Problem {
        std::string code;  ///< the folder's name
        std::string line;  ///< what is wrong, for the log
    };
    /// One per folder under languages/ that cannot be played.
    std::vector<Problem> problems;
};
/// Looks at every known language's folder, and at every other folder under languages/.
LanguageScan ScanLanguages(const Platform::TextAssets& assets);

}  // namespace Lexora
