#pragma once
// The extra-words list: plain text, one word per line (line feeds). Each line loses its
// carriage returns, is trimmed of surrounding white space and lower-cased; every line goes
// into the set, duplicates collapsing (an empty line gives the empty text, which no
// selection matches).

#include <string>
#include <string_view>
#include <unordered_set>

namespace Lexora {

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// The dictionary: lower-case words, looked up without copying the query.
using WordSet = std::unordered_set<std::string, WordHash, std::equal_to<>>;

/// One line of the list, cleaned as above.
std::string CleanWordLine(std::string_view line);

/// Adds every line of the list to the set.
void AddWordFileLines(std::string_view contents, WordSet& words);

/// The text in lower case (the lookup form of a selection).
std::string ToLowerWord(std::string_view text);

}  // namespace Lexora
