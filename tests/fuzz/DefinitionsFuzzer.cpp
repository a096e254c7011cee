// SPDX-License-Identifier: GPL-3.0-or-later
// The definitions file's loader and lookups on arbitrary text: no crash, no sanitizer
// report, a refused file always says why, and an accepted one answers every lookup with a
// well-formed definition: a base form, one to ten distinct parts of speech, at most three
// senses of those parts, each a single line of text; and the same answer whatever the case
// of the word's ASCII letters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/Definitions.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Lexora;
using Lexora::Fuzz::Check;

constexpr std::size_t kLookups = 256;

bool IsOneLine(std::string_view text) {
    return !text.empty() && text.find('\n') == std::string_view::npos &&
           text.find('\t') == std::string_view::npos;
}

void CheckDefinition(const Definition& definition) {
    Check(IsOneLine(definition.baseForm));
    Check(definition.alsoFormOf.empty() || IsOneLine(definition.alsoFormOf));
    Check(definition.partCount >= 1 && definition.partCount <= definition.parts.size());
    unsigned seen = 0;
    for (std::size_t i = 0; i < definition.partCount; ++i) {
        const unsigned bit = 1u << static_cast<unsigned>(definition.parts[i]);
        Check(!(seen & bit));
        seen |= bit;
    }
    Check(definition.senseCount >= 1 && definition.senseCount <= Definition::kMaxSenses);
    for (std::size_t i = 0; i < definition.senseCount; ++i) {
        Check(IsOneLine(definition.senses[i].gloss));
        Check(seen & (1u << static_cast<unsigned>(definition.senses[i].partOfSpeech)));
    }
}

bool Same(const std::optional<Definition>& a, const std::optional<Definition>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->baseForm != b->baseForm || a->senseCount != b->senseCount) return false;
    for (std::size_t i = 0; i < a->senseCount; ++i)
        if (a->senses[i].gloss != b->senses[i].gloss) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const auto definitions = Definitions::Parse(std::string(text), &error);
    if (!definitions) {
        Check(!error.empty());
        return 0;
    }
    // Every line's first field is a word to look up: the keys themselves, and near misses.
    std::size_t lookups = 0;
    for (std::size_t start = 0; start < text.size() && lookups < kLookups; ++lookups) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string word(text.substr(start, std::min(text.find('\t', start), end) - start));
        start = end + 1;
        const auto definition = definitions->Lookup(word);
        if (definition) CheckDefinition(*definition);
        std::string upper = word;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        Check(Same(definition, definitions->Lookup(upper)));
    }
    return 0;
}
