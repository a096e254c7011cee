// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One level of the catalogue: the level file's text, parsed on the first read of a parsed
// field so that a catalogue of many levels starts without parsing them all. A level of a
// catalogue read from files does not even read its file before then: numbering needs only
// the catalogue's entries. Pure data and lookups: usable without an engine (the level tool
// shares this parser).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelFileNames.h"
#include "content/WordData.h"

namespace Lexora {

class LevelData;

/// Where the levels of a catalogue read their files from, when first needed: the text of
/// the file of a source name, or none when it cannot be read (the level is then missing,
/// and `missing` is told once).
struct LevelTextSource {
    std::function<std::optional<std::string>(const std::string& sourceName)> read;
    std::function<void(const LevelData& level)> missing;
    /// The letter rules of the catalogue's language; null for English.
    const LetterRules* rules = nullptr;
};

/// The files of a category's levels: their names and where they are read from, shared by
/// the levels, each of which knows its entry.
struct LevelFiles {
    LevelFileNames names;
    std::shared_ptr<const LevelTextSource> source;
    /// The name of the list the files come from (their category's), for the source's reports.
    std::string listName;
};

class LevelData {
public:
    /// Stored as its number in level files.
    enum Type : int { Grid = 0, List = 1 };

    /// Keeps the text (and the asset name used in log lines); parses nothing. The words
    /// become letters by the rules of the level's language.
    explicit LevelData(std::string levelFileContents, std::string sourceName = {},
                       const LetterRules& rules = LetterRules::English());
    /// Reads nothing yet: the file named by the source name is read from the source when the
    /// level is first looked into (a parsed field, its text, whether it is missing).
    LevelData(std::string sourceName, std::shared_ptr<const LevelTextSource> source);
    /// The same for the entry of a category's files: its name and source are the files'.
    LevelData(std::shared_ptr<const LevelFiles> files, std::size_t entry);
    /// A level whose file entry is missing: it keeps its place in the numbering but has no
    /// text, parses to nothing and cannot be played.
    static LevelData Missing(std::string sourceName);
    /// A copy has its own text and parse: looking into one never changes the other.
    LevelData(const LevelData& other);
    LevelData& operator=(const LevelData& other);
    LevelData(LevelData&&) noexcept;
    LevelData& operator=(LevelData&&) noexcept;
    ~LevelData();

    // Catalogue position, set right after construction; reading them never parses.
    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int GameLevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

    // Parsed fields: each parses the file on first use.
    const std::string& Id() const;
    Type LevelType() const;
    /// The wheel letters as the file spells them (UTF-8).
    const std::string& Letters() const;
    /// The wheel letters, one code point each, by the letter rules: what the wheel lays out
    /// and words are spelled from.
    const std::u32string& WheelLetters() const;
    /// The letter rules of the level's language (reads the file when it is still to be read).
    const LetterRules& Rules() const;
    /// Sorted: fewer letters first, then alphabetically (case-sensitive, locale collation).
    const std::vector<WordData>& Words() const;
    int BoardRows() const;
    int BoardCols() const;

    /// Parses the text into the fields. Runs once: the loaded flag is set first, so a
    /// failing parse is not retried and leaves the fields at their defaults.
    void ParseLevelFile() const;
    bool IsLoaded() const;
    /// Whether the level's file entry is missing or its file cannot be read (reads it).
    bool IsMissing() const;
    /// Whether the file is still to be read.
    bool IsDeferred() const { return !body && files && files->source; }
    const std::string& LevelFileContents() const;
    std::string SourceName() const;
    /// The name of the list its file is named in ("" for a level made otherwise).
    const std::string& ListName() const;
    /// Why the text could not be read as a level ("" when it parsed). Parses on first use.
    const std::string& ParseError() const;

    /// Why the level cannot be played, or "" when it can: a file that is missing or not a
    /// level, an unknown type, no words, letters holding a combining mark that composes with
    /// no letter, an empty word or two words of the same letters, a word that cannot be spelled
    /// from the letters, a grid word outside the grid, or crossing words that need different
    /// letters in one cell. Parses on first use.
    std::string PlayabilityProblem() const;

    /// The first word (in Words order) the text spells by the letter rules, ignoring case
    /// (TAMBIEN spells TAMBIÉN in Spanish, STRASSE spells STRAßE in German); null if none.
    const WordData* GetLevelWordData(const std::string& text) const;
    /// The first word with the given orientation whose span covers the cell; null if none.
    const WordData* GetLevelWordData(bool isVertical, int row, int col) const;
    /// The first word of either orientation covering the cell, with the letter index of
    /// the cell within it; null (index 0) if none.
    const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

    /// The sort order of Words: fewer letters first, then the locale's case-sensitive
    /// collation.
    static bool WordOrder(const WordData& a, const WordData& b);

    /// The largest grid side a playable level may have.
    static constexpr int kMaxBoardSide = 256;

private:
    struct Parsed;
    struct Body;

    void EnsureLoaded() const {
        if (!IsLoaded()) ParseLevelFile();
    }
    /// The text and what it parses to, reading the file first when it is still to be read.
    const Body& Read() const;
    std::string GridProblem() const;
    const Parsed& Fields() const;

    // A level of a large catalogue holds only its place and its entry in the files shared by
    // its category, which name it: the text and the parsed fields live behind one pointer
    // that stays null until the file is read. A level made from its text (or missing) keeps
    // its name in the body.
    std::uint32_t entry = 0;
    std::shared_ptr<const LevelFiles> files;
    mutable std::unique_ptr<Body> body;
};

}  // namespace Lexora
