// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content policy as the word-list builder compiles it (tools/wordlists/<code>/policy.txt,
// one per language):
// which words a player may meet in a level or daily puzzle, and which pay as extra words.
// Lines are "CLASS WORD" for one word, "CLASS *TEXT*" for every word holding TEXT and
// "allow !WORD" for an exception to those; '#' starts a comment.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lexora::Tools {

enum class WordClass { Allowed, Slur, Profanity, Sexual, Drug, Sensitive, British, Excluded };

class ContentPolicy {
public:
    /// None, with the reason, when the file cannot be read or holds an unknown class.
    static std::optional<ContentPolicy> Load(const std::filesystem::path& path,
                                             std::string* error = nullptr);
    /// The policy of a language (its code) in this source tree: tools/wordlists/<code>/.
    static std::filesystem::path DefaultPath(std::string_view language = "en");

    /// The class of a word (any case).
    WordClass ClassOf(std::string_view word) const;
    /// Level and daily words: only words of no class.
    bool AllowsLevelWord(std::string_view word) const {
        return ClassOf(word) == WordClass::Allowed;
    }
    /// Extra words: everything but slurs and strong profanity.
    bool AllowsExtraWord(std::string_view word) const;

    static const char* Name(WordClass wordClass);

private:
    std::map<std::string, WordClass, std::less<>> words;
    std::vector<std::pair<std::string, WordClass>> patterns;
    std::set<std::string, std::less<>> exceptions;
};

}  // namespace Lexora::Tools
