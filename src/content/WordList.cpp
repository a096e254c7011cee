#include "content/WordList.h"

#include <algorithm>
#include <cctype>

namespace Lexora {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string ToLowerWord(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string CleanWordLine(std::string_view line) {
    std::string word;
    word.reserve(line.size());
    for (char c : line)
        if (c != '\r') word.push_back(c);
    const auto first = std::find_if_not(word.begin(), word.end(), IsSpace);
    const auto last = std::find_if_not(word.rbegin(), word.rend(), IsSpace).base();
    if (first >= last) return {};
    return ToLowerWord(std::string_view(&*first, static_cast<std::size_t>(last - first)));
}

void AddWordFileLines(std::string_view contents, WordSet& words) {
    words.reserve(words.size() + static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = contents.find('\n', start);
        const std::string_view line = contents.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        words.insert(CleanWordLine(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace Lexora
