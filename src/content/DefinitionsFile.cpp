// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking a definitions file (the format is in Definitions.h). Everything a
// lookup later relies on is proved here, line by line, so a damaged file is refused with
// the line at fault instead of misleading or crashing a lookup.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "content/Definitions.h"
#include "platform/FileSystem.h"

namespace Lexora {

namespace {

// Line offsets are 32-bit; a real file is a few megabytes.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 28;

/// The bit of a part-of-speech letter; 0 for any other byte.
unsigned PartBit(char letter) {
    // The bit positions match the test in Append. The highest is bit 9, so a mask fits the 16-bit
    // entries of wordParts and lemmaParts. Callers treat 0 as a refusal.
    switch (letter) {
        case 'n':
            return 1u << static_cast<unsigned>(PartOfSpeech::Noun);
        case 'v':
            return 1u << static_cast<unsigned>(PartOfSpeech::Verb);
        case 'a':
            return 1u << static_cast<unsigned>(PartOfSpeech::Adjective);
        case 'r':
            return 1u << static_cast<unsigned>(PartOfSpeech::Adverb);
        case 'p':
            return 1u << static_cast<unsigned>(PartOfSpeech::Pronoun);
        case 'd':
            return 1u << static_cast<unsigned>(PartOfSpeech::Determiner);
        case 'e':
            return 1u << static_cast<unsigned>(PartOfSpeech::Preposition);
        case 'c':
            return 1u << static_cast<unsigned>(PartOfSpeech::Conjunction);
        case 'i':
            return 1u << static_cast<unsigned>(PartOfSpeech::Interjection);
        case 'o':
            return 1u << static_cast<unsigned>(PartOfSpeech::Unnamed);
        default:
            return 0;
    }
}

/// The tab-separated fields of a line, one at a time. A trailing tab leaves one more, empty,
/// field, which the checks then refuse.
class Fields {
public:
    explicit Fields(std::string_view line) : rest(line) {}
    bool Done() const { return done; }
    std::string_view Next() {
        const std::size_t tab = rest.find('\t');
        const std::string_view field = rest.substr(0, tab);
        // An empty rest does not mean the end, hence the separate flag: for "run" followed by a
        // tab, the first call returns "run" with Done() still false, and the second returns the
        // empty field and sets it.
        if (tab == std::string_view::npos)
            done = true;
        else
            rest.remove_prefix(tab + 1);
        return field;
    }

private:
    std::string_view rest;
    bool done = false;
};

std::string_view KeyOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

/// A decimal count of at most nine digits, nothing else.
std::optional<std::size_t> ParseCount(std::string_view digits) {
    // Nine digits reach at most 999,999,999, which fits even a 32-bit size_t.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first byte that is not a digit, so comparing `end` is what refuses
    // "12x".
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

/// Whether the byte is one no line may hold: a control byte other than tab and line feed.
bool IsControlByte(unsigned char byte) {
    // Bytes from 0x80 up pass, which lets UTF-8 text through. The eight-byte test in
    // FirstControlByte must accept and refuse the same bytes as this one.
    return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f;
}

/// Offset of the first control byte (as above) in the text, or its size. Checked once over
/// the whole file, eight bytes at a time, so the field checks need not look at every byte.
std::size_t FirstControlByte(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    // Adding 0x7f to a byte's low seven bits sets its high bit unless they are all zero: 0x01
    // becomes 0x80, 0x00 becomes 0x7f. Or-ing x back in covers bytes whose own high bit was set,
    // so after the inversion only zero bytes are flagged. Masking first keeps a carry from
    // reaching the next byte.
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu;
    // The high bit of each byte that is zero.
    auto zeroBytes = [](std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x) & kHigh; };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t x;
        // memcpy can read from any alignment. Byte order does not matter, because the test below
        // asks only whether some byte is flagged.
        std::memcpy(&x, text.data() + i, 8);
        // Bytes below 0x20: adding 0x60 to their low seven bits leaves the high bit clear.
        const std::uint64_t below = ~(((x & kLow7) + 0x60 * kOnes) | x) & kHigh;
        // XOR with a repeated byte turns exactly the matching bytes into zero. Tab and line feed
        // are also flagged in `below` (0x09 + 0x60 = 0x69, high bit clear), so they have to be
        // taken out again; a space gives 0x80 and is not flagged.
        const std::uint64_t separators =
            zeroBytes(x ^ ('\t' * kOnes)) | zeroBytes(x ^ ('\n' * kOnes));
        if ((below & ~separators) | zeroBytes(x ^ (0x7f * kOnes))) break;
    }
    // Finds the exact offset inside the group that stopped the loop above, and covers the up to
    // seven bytes at the end that fill no group.
    for (; i < text.size(); ++i)
        if (IsControlByte(static_cast<unsigned char>(text[i]))) return i;
    return text.size();
}

}  // namespace

// Walks the text once from front to back, filling the index in `out` as it checks each line. The
// sections depend on each other in order: senses refer to glosses by number, and words refer to
// lemmas through out.FindLemma. A failure leaves `out` half filled, and Parse then discards it.
class DefinitionsParser {
public:
    // `text` is a view of the string inside `definitions`, so that string must be in place before
    // the parser is built and stay unchanged while it runs.
    DefinitionsParser(Definitions& definitions, std::string* error)
        : out(definitions), text(definitions.text), error_(error) {}

    bool Run() {
        if (text.empty()) return Fail("the file is empty");
        // Tested before an offset is stored, so the casts to 32 bits further down lose nothing.
        if (text.size() > kMaxFileBytes) return Fail("the file is larger than 256 MB");
        if (const std::size_t bad = FirstControlByte(text); bad < text.size()) {
            lineNumber = static_cast<std::size_t>(std::count(
                             text.begin(), text.begin() + static_cast<long>(bad), '\n')) +
                         1;
            return Fail(text[bad] == '\r' ? "a carriage return (lines must end in a line feed only)"
                                          : "a control character where only text may be");
        }
        std::string_view line;
        if (!NextLine(line)) return false;
        if (line != Definitions::kFormatLine)
            return Fail(line.starts_with("lexora-definitions ")
                            ? "unsupported format version (expected \"" +
                                  std::string(Definitions::kFormatLine) + "\")"
                            : "not a definitions file (no \"" +
                                  std::string(Definitions::kFormatLine) + "\" line)");
        // Header fields and comments, in any order, before the first section.
        bool languageSeen = false, translationSeen = false;
        // Comments are skipped only here; inside the sections a line starting with "#" is an entry
        // like any other. The first line that is neither a comment nor a header field stays in
        // `line` for SectionHeader to judge.
        for (;;) {
            if (!NextLine(line)) return false;
            if (line.starts_with('#')) continue;
            if (line.starts_with("language ")) {
                if (!HeaderField(line, languageSeen, out.language)) return false;
            } else if (line.starts_with("translation ")) {
                if (!HeaderField(line, translationSeen, out.translation)) return false;
            } else {
                break;
            }
        }

        std::size_t count = 0;
        if (!SectionHeader(line, "glosses", count)) return false;
        // Taken before the section's lines are pushed. With K glosses the section fills entries 0
        // to K, the last being its closing offset, so the lemmas start at entry K + 1.
        out.glossFirst = out.lineStarts.size();
        out.glossCount = count;
        for (std::size_t i = 0; i < count; ++i)
            if (!GlossLine()) return false;
        // `at` is now just past the last gloss. Without this entry, Line() would end that gloss at
        // the first lemma line and include the "lemmas" header in it.
        out.lineStarts.push_back(static_cast<std::uint32_t>(at));

        if (!NextLine(line) || !SectionHeader(line, "lemmas", count)) return false;
        out.lemmaFirst = out.lineStarts.size();
        out.lemmaCount = count;
        // Key() counts into the table this points at, so it has to be set before the section's
        // first line is read.
        buckets = &out.lemmaBuckets;
        lemmaParts.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            if (!LemmaLine()) return false;
        out.lineStarts.push_back(static_cast<std::uint32_t>(at));
        // Has to happen before the words are read: WordLine searches lemmaBuckets, which hold bare
        // counts until this call.
        SumBuckets();

        if (!NextLine(line) || !SectionHeader(line, "words", count)) return false;
        out.wordFirst = out.lineStarts.size();
        out.wordCount = count;
        out.wordTargets.reserve(count);
        out.wordParts.reserve(count);
        // Each section is sorted by itself, so the first word must not be compared with the last
        // lemma.
        previousKey = {};
        buckets = &out.wordBuckets;
        for (std::size_t i = 0; i < count; ++i)
            if (!WordLine()) return false;
        out.lineStarts.push_back(static_cast<std::uint32_t>(at));
        SumBuckets();

        if (at != text.size()) {
            // The surplus text begins on the line after the last one read.
            ++lineNumber;
            return Fail("text after the last of the words");
        }
        return true;
    }

private:
    /// Turns the per-byte counts Key() made into each first byte's start.
    void SumBuckets() {
        // Key() counts a line with first byte b in entry b + 1, so the running sum leaves in entry
        // b the number of lines with smaller first bytes. Two keys in 'a' (97) and three in 'b'
        // (98) give entry 98 = 2 and entry 99 = 5, so the 'b' lines are [2, 5).
        for (std::size_t b = 1; b < buckets->size(); ++b) (*buckets)[b] += (*buckets)[b - 1];
    }

    bool Fail(const std::string& reason) {
        // Line number 0 means that no line was reached, as for an empty file, and the message then
        // goes without a line. The result is false in every case so that a check can report and
        // leave in one statement.
        if (error_)
            *error_ = lineNumber ? "line " + std::to_string(lineNumber) + ": " + reason : reason;
        return false;
    }

    /// The next whole line, recording where it starts in `lineStart`.
    bool NextLine(std::string_view& line) {
        // Counted before the tests, so a missing line is reported under the number it would have
        // had.
        ++lineNumber;
        if (at >= text.size())
            return Fail("the file ends early (truncated?): a line is missing here");
        // The last line needs its line feed too, because Line() takes one byte off the next offset
        // to drop it.
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            return Fail("the file ends inside this line (truncated?): no line feed");
        lineStart = at;
        line = text.substr(at, end - at);
        at = end + 1;
        return true;
    }

    /// "language CODE" or "translation CODE": a language code of two or three lower-case
    /// letters, given once.
    bool HeaderField(std::string_view line, bool& seen, std::string& value) {
        // The caller has matched the name and its space, so a space is found. Everything after it
        // counts as the code, so a trailing space fails the letter test.
        const std::size_t space = line.find(' ');
        const std::string name(line.substr(0, space));
        const std::string_view code = line.substr(space + 1);
        if (seen) return Fail("the \"" + name + "\" line repeats");
        const bool letters =
            std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (code.size() < 2 || code.size() > 3 || !letters)
            return Fail("\"" + std::string(code) + "\" is not a language code (two or three " +
                        "lower-case letters) for the \"" + name + "\" line");
        seen = true;
        value = code;
        return true;
    }

    bool SectionHeader(std::string_view line, std::string_view name, std::size_t& count) {
        // The size is compared before line[name.size()] is read, so a line holding the bare name
        // is not indexed past its end.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ')
            return Fail("expected the \"" + std::string(name) + " COUNT\" line");
        const auto parsed = ParseCount(line.substr(name.size() + 1));
        if (!parsed) return Fail("the " + std::string(name) + " count is not a number");
        // Every line takes at least two bytes, so a larger count cannot be right and must
        // not size the index.
        if (*parsed > (text.size() - at) / 2)
            return Fail("the " + std::string(name) + " count is larger than the rest of the file");
        // `at` is already past the header line, so with 100 bytes left a count of 50 passes and 51
        // does not. This bounds the reserve calls in Run as well.
        count = *parsed;
        // The extra place is for the section's closing offset.
        out.lineStarts.reserve(out.lineStarts.size() + count + 1);
        return true;
    }

    bool GlossLine() {
        std::string_view line;
        if (!NextLine(line)) return false;
        out.lineStarts.push_back(static_cast<std::uint32_t>(lineStart));
        if (line.empty()) return Fail("a shared gloss is empty");
        // Gloss() returns the line whole, without splitting it into fields.
        if (line.find('\t') != std::string_view::npos) return Fail("a shared gloss holds a tab");
        // Append resolves a reference once and does not look at the result, so a gloss reading
        // "@3" would be used as the sense's text.
        if (line.starts_with('@')) return Fail("a shared gloss starts with \"@\"");
        return true;
    }

    /// Checks the key and that it sorts after the previous one in its section.
    bool Key(std::string_view key) {
        if (key.empty()) return Fail("the word is empty");
        if (key.find(' ') != std::string_view::npos) return Fail("the word holds a space");
        if (key.size() > Definitions::kMaxWordBytes)
            return Fail("the word is longer than " + std::to_string(Definitions::kMaxWordBytes) +
                        " bytes");
        // The strict comparison refuses duplicates as well as disorder; FindKey needs this order,
        // byte by byte as unsigned. An empty previousKey marks the first line of a section, which
        // no real key can imitate, since empty ones are refused above.
        if (!previousKey.empty() && !(previousKey < key))
            return Fail("\"" + std::string(key) + "\" is out of order or repeated (after \"" +
                        std::string(previousKey) + "\")");
        previousKey = key;
        // Counted one entry up for SumBuckets. Byte 255 lands in entry 256, the last of the 257.
        ++(*buckets)[static_cast<unsigned char>(key[0]) + 1];
        return true;
    }

    bool LemmaLine() {
        std::string_view line;
        if (!NextLine(line)) return false;
        out.lineStarts.push_back(static_cast<std::uint32_t>(lineStart));
        Fields fields(line);
        if (!Key(fields.Next())) return false;
        unsigned parts = 0;
        if (fields.Done()) return Fail("the base form has no senses");
        while (!fields.Done()) {
            const std::string_view group = fields.Next();
            // Append reads header[0] and header[1] without looking at the size, so exactly two
            // bytes are demanded, as in "n2". Any other size gives a zero bit, which stops the
            // next test before it reads group[1].
            const unsigned bit = group.size() == 2 ? PartBit(group[0]) : 0;
            if (!bit || group[1] < '1' || group[1] > '3')
                return Fail(
                    "\"" + std::string(group) +
                    "\" is not a part of speech (n, v, a, r, p, d, e, c, i, o) with a sense "
                    "count of 1 to 3");
            // With each part given once, a line has at most ten groups, which is what the array in
            // Append holds.
            if (parts & bit) return Fail("the part of speech " + std::string(group) + " repeats");
            parts |= bit;
            // Done() is tested before each sense because Next() would return the last field again.
            // One sense more than the count says is taken for a header by the outer loop.
            for (int sense = 0; sense < group[1] - '0'; ++sense) {
                if (fields.Done()) return Fail("a part of speech has fewer senses than it says");
                if (!Sense(fields.Next())) return false;
            }
        }
        // Pushed once per lemma line, so the index of a lemma is also its index here.
        lemmaParts.push_back(static_cast<std::uint16_t>(parts));
        return true;
    }

    bool Sense(std::string_view sense) {
        if (sense.starts_with('@')) {
            const auto index = ParseCount(sense.substr(1));
            // References count from zero: with five shared glosses "@4" is the last and "@5" is
            // refused. A bare "@" leaves no digits, which ParseCount refuses.
            if (!index || *index >= out.glossCount)
                return Fail("\"" + std::string(sense) + "\" names no shared gloss");
            return true;
        }
        if (sense.empty()) return Fail("a sense is empty");
        return true;
    }

    bool WordLine() {
        std::string_view line;
        if (!NextLine(line)) return false;
        out.lineStarts.push_back(static_cast<std::uint32_t>(lineStart));
        Fields fields(line);
        if (!Key(fields.Next())) return false;
        if (fields.Done()) return Fail("a words line needs a word, its base form and its parts");
        const std::string_view base = fields.Next();
        if (fields.Done()) return Fail("a words line needs a word, its base form and its parts");
        const std::string_view partLetters = fields.Next();
        // A trailing tab ends up here too, as it leaves a fourth, empty field.
        if (!fields.Done()) return Fail("more than three fields in a words line");
        // Inflections of one base often follow each other (salivated, salivates, ...).
        const bool sameBase =
            !out.wordTargets.empty() && KeyOf(out.LemmaLine(previousTarget)) == base;
        // Keys are unique, so a match with the previous target gives the index FindLemma would
        // find, without the search. Before the first word there is no previous target, hence the
        // test for an empty wordTargets. An empty base form reaches FindLemma, which returns none.
        const auto lemma =
            sameBase ? std::optional<std::size_t>(previousTarget) : out.FindLemma(base);
        if (!lemma) return Fail("the base form \"" + std::string(base) + "\" has no entry");
        unsigned parts = 0;
        for (char letter : partLetters) {
            const unsigned bit = PartBit(letter);
            // A repeated letter such as "vv" is refused along with unknown ones.
            if (!bit || (parts & bit))
                return Fail("\"" + std::string(partLetters) + "\" is not a set of parts of speech");
            parts |= bit;
        }
        // An empty third field skips the loop and is caught here.
        if (!parts) return Fail("the word names no part of speech");
        // A base form with noun and verb has mask 3; a word asking for adjective has 4, and 4 & ~3
        // = 4 refuses it. A part that passes has at least one sense on the lemma line, so Append
        // finds something to show.
        if (parts & ~unsigned{lemmaParts[*lemma]})
            return Fail("the word names a part of speech its base form lacks");
        previousTarget = *lemma;
        // Both vectors grow once per word line, so the index FindWord returns fits them directly.
        out.wordTargets.push_back(static_cast<std::uint32_t>(*lemma));
        out.wordParts.push_back(static_cast<std::uint16_t>(parts));
        return true;
    }

    Definitions& out;
    std::string_view text;
    std::string* error_;
    // Offset of the first byte not yet read; after a line is read, it is just past its line feed.
    std::size_t at = 0;
    std::size_t lineStart = 0;
    std::size_t lineNumber = 0;
    // A view into the text, so it stays valid from line to line without a copy.
    std::string_view previousKey;
    // Lemma index of the last accepted word line; it means something only once wordTargets has an
    // entry.
    std::size_t previousTarget = 0;
    // The parts each lemma line offers, needed only while the words are checked and dropped with
    // the parser.
    std::vector<std::uint16_t> lemmaParts;
    Definitions::Buckets* buckets = nullptr;
};

std::unique_ptr<Definitions> Definitions::Parse(std::string contents, std::string* error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Definitions> definitions(new Definitions());
    // Comes before the parser is built, because its constructor takes a view of this string.
    definitions->text = std::move(contents);
    if (!DefinitionsParser(*definitions, error).Run()) return nullptr;
    static_assert(kMaxFileBytes <= std::numeric_limits<std::uint32_t>::max());
    return definitions;
}

std::unique_ptr<Definitions> Definitions::Load(const std::string& path, std::string* error) {
    std::string reason;
    auto contents = Platform::FileSystem::ReadAll(path, &reason);
    if (!contents) {
        if (error) *error = "the definitions file " + path + " cannot be read: " + reason;
        return nullptr;
    }
    // Parse gets the local string even when the caller passed no `error`, and its message is
    // wrapped with the path below. Moving the contents hands over the buffer instead of copying
    // the file.
    auto definitions = Parse(std::move(*contents), &reason);
    if (!definitions && error) *error = "the definitions file " + path + " is damaged: " + reason;
    return definitions;
}

}  // namespace Lexora
