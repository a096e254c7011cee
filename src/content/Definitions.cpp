// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Definitions.h"

#include <algorithm>

#include "content/Utf8.h"
#include "platform/Translation.h"

namespace Lexora {

namespace {

// Answers a lookup by searching the loaded text in place. Lookup lower-cases the word and hands
// the key to LookUpKey, which searches both the lemma lines and the word lines; a matching word
// line leads through wordTargets to the lemma line that holds its senses. Append then decodes that
// lemma line and picks the senses that fit in the room left. The helpers read fields without
// checking them, so they depend on the format DefinitionsParser enforces at load.
std::string_view KeyOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

// Must stay in step with PartBit in the parser. PartBit refuses unknown letters at load, so the
// default is reached by 'n' alone; a letter added only there would read as a noun here.
PartOfSpeech PartOf(char letter) {
    switch (letter) {
        case 'v':
            return PartOfSpeech::Verb;
        case 'a':
            return PartOfSpeech::Adjective;
        case 'r':
            return PartOfSpeech::Adverb;
        case 'p':
            return PartOfSpeech::Pronoun;
        case 'd':
            return PartOfSpeech::Determiner;
        case 'e':
            return PartOfSpeech::Preposition;
        case 'c':
            return PartOfSpeech::Conjunction;
        case 'i':
            return PartOfSpeech::Interjection;
        case 'o':
            return PartOfSpeech::Unnamed;
        default:
            return PartOfSpeech::Noun;
    }
}

// One bit per part, numbered by enumerator value: ten parts give (1 << 10) - 1 = 0x3ff.
constexpr unsigned kAllParts = (1u << kPartOfSpeechCount) - 1;

/// The field up to the next tab, moving `rest` past it. Lines were checked at load, so
/// fields are where the format puts them.
std::string_view NextField(std::string_view& rest) {
    const std::size_t tab = rest.find('\t');
    const std::string_view field = rest.substr(0, tab);
    // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
    // field again and the loop in Append would not end.
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    return field;
}

// Skips the "@" and builds the number digit by digit: "@42" gives 4, then 4 * 10 + 2 = 42. The
// parser has already limited it to nine digits and to an existing gloss.
std::size_t SharedGlossNumber(std::string_view sense) {
    std::size_t number = 0;
    for (char digit : sense.substr(1)) number = number * 10 + static_cast<std::size_t>(digit - '0');
    return number;
}

}  // namespace

std::string_view PartOfSpeechName(PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun:
            return TrNoop("noun");
        case PartOfSpeech::Verb:
            return TrNoop("verb");
        case PartOfSpeech::Adjective:
            return TrNoop("adjective");
        case PartOfSpeech::Adverb:
            return TrNoop("adverb");
        case PartOfSpeech::Pronoun:
            return TrNoop("pronoun");
        case PartOfSpeech::Determiner:
            return TrNoop("determiner");
        case PartOfSpeech::Preposition:
            return TrNoop("preposition");
        case PartOfSpeech::Conjunction:
            return TrNoop("conjunction");
        case PartOfSpeech::Interjection:
            return TrNoop("interjection");
        case PartOfSpeech::Unnamed:
            return "";
    }
    return "noun";
}

std::string_view Definitions::Line(std::size_t first, std::size_t i) const {
    // The entry after a section's last line is its closing offset, so first + i + 1 exists for
    // every line. Lines starting at 100 and 112 give bytes 100 to 110, since byte 111 is the line
    // feed.
    const std::size_t start = lineStarts[first + i];
    const std::size_t end = lineStarts[first + i + 1] - 1;
    return std::string_view(text).substr(start, end - start);
}

namespace {

/// Binary search over the sorted lines whose key starts with the key's first byte; a line's
/// key is its text before the first tab.
template <typename LineAt>
std::optional<std::size_t> FindKey(const std::array<std::uint32_t, 257>& buckets,
                                   std::string_view key, LineAt lineAt) {
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed. The
    // key must not be empty, which both callers test first.
    const auto first = static_cast<unsigned char>(key[0]);
    std::size_t low = buckets[first], high = buckets[first + 1u];
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        // compare orders bytes as unsigned, the same order the parser demands of the keys. A first
        // byte without lines gives low == high and skips the loop.
        const int order = KeyOf(lineAt(mid)).compare(key);
        if (order == 0) return mid;
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return std::nullopt;
}

}  // namespace

// The parser calls this too, while it reads the words section, so it may rely only on the lemma
// section and its summed buckets.
std::optional<std::size_t> Definitions::FindLemma(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    return FindKey(lemmaBuckets, key, [this](std::size_t i) { return LemmaLine(i); });
}

std::optional<std::size_t> Definitions::FindWord(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    return FindKey(wordBuckets, key, [this](std::size_t i) { return WordLine(i); });
}

void Definitions::Append(std::size_t lemma, unsigned partMask, std::size_t room,
                         Definition& definition) const {
    // One part's senses from the lemma line, collected before choosing because the choice goes
    // round by round over all the parts.
    struct Group {
        PartOfSpeech part;
        std::size_t count;
        std::array<std::string_view, Definition::kMaxSenses> senses;
    };
    // A line names each part once.
    std::array<Group, kPartOfSpeechCount> groups{};
    std::size_t groupCount = 0;

    std::string_view rest = LemmaLine(lemma);
    NextField(rest);
    while (!rest.empty()) {
        const std::string_view header = NextField(rest);
        const PartOfSpeech part = PartOf(header[0]);
        // The parser allows only '1' to '3' here, which keeps the count within Group::senses.
        const auto count = static_cast<std::size_t>(header[1] - '0');
        const bool wanted = partMask & (1u << static_cast<unsigned>(part));
        Group* group = wanted ? &groups[groupCount++] : nullptr;
        if (group) *group = {part, count, {}};
        for (std::size_t i = 0; i < count; ++i) {
            // Senses of an unwanted part are still consumed, or the next header read would return
            // a sense.
            const std::string_view sense = NextField(rest);
            if (group)
                group->senses[i] = sense.starts_with('@') ? Gloss(SharedGlossNumber(sense)) : sense;
        }
    }

    // The first sense of every part before the second of any, so a word used as a noun and
    // a verb shows both.
    std::array<std::size_t, kPartOfSpeechCount> taken{};
    std::size_t total = 0;
    // With a noun of three senses, a verb of two and room for three, round 0 takes one of each and
    // round 1 the noun's second, so taken is {2, 1}.
    for (std::size_t round = 0; round < Definition::kMaxSenses; ++round)
        for (std::size_t g = 0; g < groupCount && total < room; ++g)
            if (round < groups[g].count) {
                ++taken[g];
                ++total;
            }
    for (std::size_t g = 0; g < groupCount; ++g) {
        const PartOfSpeech part = groups[g].part;
        const auto partsEnd = definition.parts.begin() + definition.partCount;
        // The second call, for the other base form, may bring a part already listed; the test
        // keeps the list within its ten places.
        if (std::find(definition.parts.begin(), partsEnd, part) == partsEnd)
            definition.parts[definition.partCount++] = part;
        for (std::size_t i = 0; i < taken[g]; ++i)
            definition.senses[definition.senseCount++] = {part, groups[g].senses[i]};
    }
}

std::optional<Definition> Definitions::Lookup(std::string_view word) const {
    // The parser refuses longer keys, so such a word cannot match; the test also bounds the writes
    // to `lower`.
    if (word.empty() || word.size() > kMaxWordBytes) return std::nullopt;
    char lower[kMaxWordBytes];
    bool ascii = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!ascii) {
        // The game's own case folding, as its word keys use; WordNet spells its words in
        // ASCII, so this only matters for letters that fold into it (the long s, for one).
        const std::string folded = Utf8::FoldCase(word);
        // Folding can change the byte count (the long s takes two bytes, the s it folds to takes
        // one), so the length is tested again.
        if (folded.size() > kMaxWordBytes) return std::nullopt;
        // `folded` dies on return, but the result holds views of the loaded text and none of the
        // key.
        return LookUpKey(folded);
    }
    return LookUpKey(std::string_view(lower, word.size()));
}

std::optional<Definition> Definitions::LookUpKey(std::string_view key) const {
    const auto own = FindLemma(key);
    const auto inflected = FindWord(key);
    if (!own && !inflected) return std::nullopt;
    Definition definition;
    if (own) {
        definition.baseForm = KeyOf(LemmaLine(*own));
        // Leave a place for the other base form.
        Append(*own, kAllParts, Definition::kMaxSenses - (inflected ? 1 : 0), definition);
    }
    if (inflected) {
        const std::size_t target = wordTargets[*inflected];
        (own ? definition.alsoFormOf : definition.baseForm) = KeyOf(LemmaLine(target));
        // Must follow the word's own senses, as senseCount tells what they left: two taken leave
        // one place, one taken leaves two.
        Append(target, wordParts[*inflected], Definition::kMaxSenses - definition.senseCount,
               definition);
    }
    return definition;
}

}  // namespace Lexora
