// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ContentPolicy.h"

#include <fstream>

#include "content/Utf8.h"

namespace Lexora::Tools {

namespace {

// Reads a policy file into exact words, exceptions and patterns, and classifies words against
// them. Load lowercases each entry and ClassOf lowercases each word it is asked about, so matching
// ignores case. ClassOf tries exact words first, then exceptions, then patterns, and allows
// whatever matches none of them. This table serves both directions, from the name in a file to the
// class and back.
constexpr std::pair<const char*, WordClass> kClassNames[] = {
    {"allow", WordClass::Allowed},       {"slur", WordClass::Slur},
    {"profanity", WordClass::Profanity}, {"sexual", WordClass::Sexual},
    {"drug", WordClass::Drug},           {"sensitive", WordClass::Sensitive},
    {"british", WordClass::British},     {"excluded", WordClass::Excluded},
};

std::optional<WordClass> ClassNamed(std::string_view name) {
    for (const auto& [text, wordClass] : kClassNames)
        if (name == text) return wordClass;
    return std::nullopt;
}

}  // namespace

std::filesystem::path ContentPolicy::DefaultPath(std::string_view language) {
    // The English policy's folder sits beside every other language's.
    const std::filesystem::path english = LEXORA_CONTENT_POLICY;
    if (language == "en") return english;
    // Swaps the language folder and keeps the file name: en/policy.txt becomes de/policy.txt for
    // "de". Whether that file exists is not checked here.
    return english.parent_path().parent_path() / std::string(language) / english.filename();
}

std::optional<ContentPolicy> ContentPolicy::Load(const std::filesystem::path& path,
                                                 std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    ContentPolicy policy;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments count too, so the number in an error matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        const auto wordClass = ClassNamed(std::string_view(line).substr(0, space));
        // One bad line fails the whole load. Without a space the class lookup above sees the
        // entire line, and this test still rejects it, as it does a class with nothing after the
        // space.
        if (space == std::string::npos || !wordClass || space + 1 >= line.size()) {
            if (error)
                *error = path.string() + ":" + std::to_string(number) + ": not a policy line";
            return std::nullopt;
        }
        std::string text = Utf8::ToLower(line.substr(space + 1));
        // An exception line still needs a valid class name in front, but that class is not stored.
        if (text[0] == '!') {
            policy.exceptions.insert(text.substr(1));
        } else if (text.size() > 2 && text.front() == '*' && text.back() == '*') {
            // Only the text between the stars is kept, so "*abc*" matches anywhere in a word. A
            // bare "**" is too short and becomes an exact word.
            policy.patterns.emplace_back(text.substr(1, text.size() - 2), *wordClass);
        } else {
            policy.words.emplace(std::move(text), *wordClass);
        }
    }
    return policy;
}

WordClass ContentPolicy::ClassOf(std::string_view word) const {
    const std::string lower = Utf8::ToLower(word);
    if (auto found = words.find(lower); found != words.end()) return found->second;
    // Exceptions lift patterns only; a word listed exactly has already returned its class above.
    if (exceptions.count(lower)) return WordClass::Allowed;
    // Patterns are tried in file order and the first match decides, so a narrower pattern has to
    // stand before a broader one of another class.
    for (const auto& [text, wordClass] : patterns)
        if (lower.find(text) != std::string::npos) return wordClass;
    return WordClass::Allowed;
}

// Looser than the rule for level words: every class except these two passes, British spellings
// included.
bool ContentPolicy::AllowsExtraWord(std::string_view word) const {
    const WordClass wordClass = ClassOf(word);
    return wordClass != WordClass::Slur && wordClass != WordClass::Profanity;
}

const char* ContentPolicy::Name(WordClass wordClass) {
    for (const auto& [text, named] : kClassNames)
        if (named == wordClass) return text;
    return "allow";
}

}  // namespace Lexora::Tools
