// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word definitions for the definitions popup: for a word a player found, its base form
// ("HEARTS" -> "heart", "RAN" -> "run"), its parts of speech and up to three short senses,
// from the file tools/definitions/build_definitions.py makes out of WordNet 3.0
// (assets/words/definitions.txt).
//
// The file is text, one entry a line, each section sorted byte-wise:
//
//   lexora-definitions 1
//   language CODE        optional: the words' language (ISO 639-1); "en" when absent
//   translation CODE     optional: the senses are translations into that language, not
//                        definitions (the files of other languages than English)
//   # comment lines
//   glosses K            then K lines: glosses that several senses share
//   lemmas N             then N lines: BASE \t P<k> \t SENSE... [\t P<k> \t SENSE...]
//   words M              then M lines: WORD \t BASE \t PARTS
//
// P is a part of speech, in the order shown: WordNet's n, v, a, r (noun, verb, adjective,
// adverb) or, for the curated senses of function words, p, d, e, c, i (pronoun, determiner,
// preposition, conjunction, interjection), or o for senses whose dictionary names no part
// (translations often do not); k (1 to 3) senses follow it, each a gloss or
// "@i", the i-th shared gloss. A "words" line sends a word to another base form and names
// the parts of speech the word reaches from it ("running" only the verb "run"); a word
// without one is its own base form with all its parts. A word with both lines is a base
// form of its own and a form of another ("saw" the tool, and a form of "see"): its own
// senses come first and the other base form's take the rest of the places, at least one.
//
// Loading keeps the file in one buffer and indexes its lines with one array of offsets, so
// a file of 90,000 words costs a handful of allocations; a lookup allocates nothing. Every
// line is checked when the file loads (counts, order, fields, references), so a corrupt or
// truncated file is refused with the line at fault, and lookups in a loaded file need no
// checks beyond their bounds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lexora {

enum class PartOfSpeech : std::uint8_t {
    Noun,
    Verb,
    Adjective,
    Adverb,
    Pronoun,
    Determiner,
    Preposition,
    Conjunction,
    Interjection,
    /// A sense whose source names no part of speech.
    Unnamed,
};
inline constexpr std::size_t kPartOfSpeechCount = 10;

/// "noun", "verb", "adjective", "adverb", "pronoun" and so on; empty for Unnamed.
std::string_view PartOfSpeechName(PartOfSpeech part);

struct DefinitionSense {
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::string_view gloss;
};

/// A word's definition. The views point into the Definitions that made it and live as long
/// as it does.
struct Definition {
    static constexpr std::size_t kMaxSenses = 3;

    /// The WordNet base form the word was found under, lower case ("heart" for "HEARTS").
    std::string_view baseForm;
    /// For a word that is a base form of its own and a form of another, the other ("see"
    /// for "saw", whose baseForm is "saw"); empty otherwise.
    std::string_view alsoFormOf;
    /// The word's parts of speech, each once, in the order of the senses. A part may have
    /// no sense below when the others filled the three places.
    std::array<PartOfSpeech, kPartOfSpeechCount> parts{};
    std::size_t partCount = 0;
    /// Up to three senses, in the order to show them: from each base form (the word's own
    /// first), the first sense of each part, then the second of each and so on, listed
    /// part by part.
    std::array<DefinitionSense, kMaxSenses> senses{};
    std::size_t senseCount = 0;
};

class Definitions {
public:
    /// The shipped file, relative to the assets folder.
    static constexpr std::string_view kAssetPath = "words/definitions.txt";
    /// The format line that opens every definitions file.
    static constexpr std::string_view kFormatLine = "lexora-definitions 1";
    /// Words longer than this (in bytes) are never in the file.
    static constexpr std::size_t kMaxWordBytes = 64;
    /// The words' language of a file without a "language" line.
    static constexpr std::string_view kDefaultLanguage = "en";

    /// Checks and indexes a whole definitions file. None, with the reason (and the line at
    /// fault) in `error`, when the text is not a complete, well-formed file.
    static std::unique_ptr<Definitions> Parse(std::string contents, std::string* error = nullptr);
    /// Reads and parses the file at the path; `error` names the path and the reason.
    static std::unique_ptr<Definitions> Load(const std::string& path, std::string* error = nullptr);

    /// The word's definition; none when WordNet does not know it. The word is matched with
    /// its letters lower-cased ("Hearts", "HEARTS"): ASCII byte by byte without allocating,
    /// other letters by the game's case folding (Utf8::FoldCase).
    std::optional<Definition> Lookup(std::string_view word) const;

    /// The language of the words, as the file's header names it ("en" when it does not).
    std::string_view Language() const { return language; }
    /// The language the senses are translations into; empty when they are definitions.
    std::string_view TranslationLanguage() const { return translation; }
    bool IsTranslation() const { return !translation.empty(); }

    /// Base forms in the file (lines of its "lemmas" section).
    std::size_t BaseFormCount() const { return lemmaCount; }
    /// Words sent to another base form (lines of its "words" section).
    std::size_t InflectedWordCount() const { return wordCount; }

    Definitions(const Definitions&) = delete;
    Definitions& operator=(const Definitions&) = delete;

private:
    Definitions() = default;
    friend class DefinitionsParser;

    /// Line `i` of a section without its line feed.
    std::string_view Line(std::size_t first, std::size_t i) const;
    std::string_view Gloss(std::size_t i) const { return Line(glossFirst, i); }
    std::string_view LemmaLine(std::size_t i) const { return Line(lemmaFirst, i); }
    std::string_view WordLine(std::size_t i) const { return Line(wordFirst, i); }
    /// The definition of a lower-case key.
    std::optional<Definition> LookUpKey(std::string_view key) const;
    /// Index of the lemma or word line whose key is `key`; none when absent.
    std::optional<std::size_t> FindLemma(std::string_view key) const;
    std::optional<std::size_t> FindWord(std::string_view key) const;
    /// Adds to `definition` up to `room` senses of lemma line `lemma`, of the parts in
    /// `partMask`.
    void Append(std::size_t lemma, unsigned partMask, std::size_t room,
                Definition& definition) const;

    std::string text;
    std::string language{kDefaultLanguage};
    std::string translation;
    /// Start offsets of the lines of each section, each section followed by the offset just
    /// past its last line, so a line's end is the next offset less its line feed.
    std::vector<std::uint32_t> lineStarts;
    std::size_t glossFirst = 0, lemmaFirst = 0, wordFirst = 0;
    std::size_t glossCount = 0, lemmaCount = 0, wordCount = 0;
    /// Lines of a section by the first byte of their key: the lines starting with byte b are
    /// [buckets[b], buckets[b + 1]), which spares a lookup the first steps of its search.
    using Buckets = std::array<std::uint32_t, 257>;
    Buckets lemmaBuckets{}, wordBuckets{};
    /// Per "words" line: the lemma line of its base, and the mask of its parts.
    std::vector<std::uint32_t> wordTargets;
    std::vector<std::uint16_t> wordParts;
};

}  // namespace Lexora
