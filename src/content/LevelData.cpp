// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LevelData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/LenientJson.h"
#include "content/Utf8.h"

namespace Lexora {
namespace {

namespace J = LenientJson;

// Holds one level in up to three stages: a name to read from, the text, and the parsed fields.
// Read makes the body and fetches the text, ParseLevelFile fills the parsed part, and the field
// getters go through Fields, which runs both when needed. The lookups and the playability checks
// build on those getters, so a first call to them can read a file and report it missing. The body
// is mutable state behind const methods, so threads sharing a level must not race on its first
// use.
std::string CodePointName(char32_t c) {
    // "U+", at most eight hex digits and the end mark take 11 bytes. %04X pads short values, so
    // 0x301 gives U+0301, and leaves longer ones whole.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

/// Each letter with how many times it occurs.
std::map<char32_t, int> LetterCounts(const std::u32string& letters) {
    std::map<char32_t, int> counts;
    for (char32_t c : letters) ++counts[c];
    return counts;
}

WordData ReadWord(const nlohmann::json& node, LevelData::Type type, const LetterRules& rules) {
    WordData word;
    // Must come before Length() is used below, as it gives the word its letters.
    word.SetWord(J::Text(node, "word"), rules);
    word.AwardCoins = J::Bool(node, "awardCoins");
    // Words of other level types keep the position and coin list WordData starts with.
    if (type != LevelData::Grid) return word;
    word.IsVerticalOnBoard = J::Bool(node, "vertical");
    word.BoardRowStartIndex = J::Int(node, "rowIndex");
    word.BoardColStartIndex = J::Int(node, "colIndex");
    // The end cell is inclusive: a horizontal word of length 5 at row 2, column 3 has last = 4 and
    // ends at row 2, column 7. With length 0, last is -1 and the end falls before the start.
    const int last = word.Length() - 1;
    word.BoardRowEndIndex = word.IsVerticalOnBoard ? SaturatingAdd(word.BoardRowStartIndex, last)
                                                   : word.BoardRowStartIndex;
    word.BoardColEndIndex = word.IsVerticalOnBoard ? word.BoardColStartIndex
                                                   : SaturatingAdd(word.BoardColStartIndex, last);
    // A grid word gets a list even when the file names no coins, so it is then present but empty.
    word.CoinIndices.emplace();
    for (const auto& index : J::Array(node, "coinIndices"))
        word.CoinIndices->push_back(J::AsInt(index));
    return word;
}

}  // namespace

// What parsing yields. The defaults stand when parsing stops early, with parseError telling why.
struct LevelData::Parsed {
    std::string id;
    Type levelType = Grid;
    std::string letters;
    std::u32string wheelLetters;
    std::vector<WordData> words;
    int boardRows = 0;
    int boardCols = 0;
    std::string parseError;
};

// Everything known once the level has been looked into. `rules` is a plain pointer, so the rules
// must outlive the level and its copies.
struct LevelData::Body {
    std::string name;  // of a level without files to name it
    std::string text;
    const LetterRules* rules = &LetterRules::English();
    bool missing = false;
    // Set before the text is parsed, so a failing parse is not retried.
    std::optional<Parsed> parsed;
};

// With the body made here, Read returns at once and no source is ever asked.
LevelData::LevelData(std::string text, std::string name, const LetterRules& rules)
    : body(std::make_unique<Body>()) {
    body->name = std::move(name);
    body->text = std::move(text);
    body->rules = &rules;
}

namespace {

// Wraps a single name as a list of one, so a level with its own source takes the same path as a
// category's entry.
std::shared_ptr<const LevelFiles> OneFile(const std::string& name,
                                          std::shared_ptr<const LevelTextSource> source) {
    auto files = std::make_shared<LevelFiles>();
    files->names.AddPath(name);
    files->source = std::move(source);
    return files;
}

}  // namespace

LevelData::LevelData(std::string name, std::shared_ptr<const LevelTextSource> from)
    : LevelData(OneFile(name, std::move(from)), 0) {}

LevelData::LevelData(std::shared_ptr<const LevelFiles> from, std::size_t index)
    : entry(static_cast<std::uint32_t>(index)), files(std::move(from)) {}

// A level not yet read is copied without a body: both share the files, and each reads its text for
// itself when first needed.
LevelData::LevelData(const LevelData& other)
    : PackIndex(other.PackIndex),
      CategoryIndex(other.CategoryIndex),
      LevelIndex(other.LevelIndex),
      GameLevelNumber(other.GameLevelNumber),
      PackLevelNumber(other.PackLevelNumber),
      CategoryLevelNumber(other.CategoryLevelNumber),
      entry(other.entry),
      files(other.files),
      body(other.body ? std::make_unique<Body>(*other.body) : nullptr) {}

LevelData& LevelData::operator=(const LevelData& other) {
    // The copy is complete before anything is moved in, so if copying throws, this level is
    // unchanged.
    if (this != &other) *this = LevelData(other);
    return *this;
}

// Defaulted here and not in the header, because unique_ptr needs the complete Body to destroy it.
LevelData::LevelData(LevelData&&) noexcept = default;
LevelData& LevelData::operator=(LevelData&&) noexcept = default;
LevelData::~LevelData() = default;

std::string LevelData::SourceName() const {
    if (files) return files->names.Name(entry);
    return body ? body->name : std::string();
}

const std::string& LevelData::ListName() const {
    static const std::string kNone;
    return files ? files->listName : kNone;
}

const LevelData::Body& LevelData::Read() const {
    if (body) return *body;
    // The body is in place before the reader runs: a reader (or the missing report) that
    // looks into the level again finds it read.
    const LevelTextSource* from = files ? files->source.get() : nullptr;
    // A level with files but no source keeps this empty body and does not count as missing.
    body = std::make_unique<Body>();
    // Set before the reader runs, so a callback that looks into the level already finds the right
    // rules. Null leaves English.
    if (from && from->rules) body->rules = from->rules;
    auto text = from && from->read ? from->read(files->names.Name(entry)) : std::nullopt;
    if (text) {
        body->text = std::move(*text);
    } else if (from) {
        // Marked before the report is sent, so a report that asks for ParseError gets the
        // missing-file reason.
        body->missing = true;
        if (from->missing) from->missing(*this);
    }
    return *body;
}

// Only looks at the state; it never reads or parses, unlike IsMissing.
bool LevelData::IsLoaded() const {
    return body && body->parsed;
}

bool LevelData::IsMissing() const {
    return Read().missing;
}

const std::string& LevelData::LevelFileContents() const {
    return Read().text;
}

// ParseLevelFile sets `parsed` even on failure, so the dereference holds. The references the
// getters return point into the body and end with it.
const LevelData::Parsed& LevelData::Fields() const {
    EnsureLoaded();
    return *body->parsed;
}

LevelData LevelData::Missing(std::string name) {
    LevelData level({}, std::move(name));
    // Checked by ParseLevelFile before the empty text, which would otherwise be reported as
    // invalid JSON.
    level.body->missing = true;
    return level;
}

const std::string& LevelData::Id() const {
    return Fields().id;
}
LevelData::Type LevelData::LevelType() const {
    return Fields().levelType;
}
const std::string& LevelData::Letters() const {
    return Fields().letters;
}
const std::u32string& LevelData::WheelLetters() const {
    return Fields().wheelLetters;
}
const LetterRules& LevelData::Rules() const {
    return *Read().rules;
}
const std::vector<WordData>& LevelData::Words() const {
    return Fields().words;
}
int LevelData::BoardRows() const {
    return Fields().boardRows;
}
int LevelData::BoardCols() const {
    return Fields().boardCols;
}
const std::string& LevelData::ParseError() const {
    return Fields().parseError;
}

bool LevelData::WordOrder(const WordData& a, const WordData& b) {
    if (a.Length() != b.Length()) return a.Length() < b.Length();
    return std::strcoll(a.Word.c_str(), b.Word.c_str()) < 0;
}

void LevelData::ParseLevelFile() const {
    if (IsLoaded()) return;
    const Body& read = Read();
    if (read.parsed) return;  // parsed while being read (by the missing report)
    Parsed& f = body->parsed.emplace();
    if (read.missing) {
        f.parseError = "the level file is missing";
        return;
    }
    std::string reason;
    const auto root = J::Parse(read.text, &reason);
    if (!root.is_object()) {
        // An array or a bare number is valid JSON and leaves `reason` empty, so it needs a text of
        // its own.
        f.parseError = root.is_discarded() ? reason : "the text is not a JSON object";
        return;
    }
    f.id = J::Text(root, "id");
    // The enum has int as its fixed type, so an unknown number such as 7 can be held until
    // PlayabilityProblem rejects it. A missing type reads as 0, which is Grid.
    f.levelType = static_cast<Type>(J::Int(root, "type"));
    f.letters = J::Text(root, "letters");
    f.wheelLetters = read.rules->Letters(f.letters);
    for (const auto& node : J::Array(root, "words"))
        f.words.push_back(ReadWord(node, f.levelType, *read.rules));
    // Stable, so words that tie in WordOrder keep their order in the file. The lookups return the
    // first match in this order.
    std::stable_sort(f.words.begin(), f.words.end(), WordOrder);
    if (f.levelType != Grid) return;
    f.boardRows = J::Int(root, "rowCount");
    f.boardCols = J::Int(root, "colCount");
}

const WordData* LevelData::GetLevelWordData(const std::string& text) const {
    const std::u32string spelled = Rules().Letters(text);
    for (const auto& word : Words()) {
        const auto& letters = word.Letters();
        // The sizes are compared first because std::equal, given only the start of `spelled`,
        // would otherwise run past its end.
        if (letters.size() == spelled.size() &&
            std::equal(letters.begin(), letters.end(), spelled.begin(), [](char32_t a, char32_t b) {
                return Utf8::FoldCase(a) == Utf8::FoldCase(b);
            }))
            return &word;
    }
    return nullptr;
}

// Where two words cross, the orientation picks which one is meant.
const WordData* LevelData::GetLevelWordData(bool isVertical, int row, int col) const {
    for (const auto& word : Words())
        if (word.IsVerticalOnBoard == isVertical && word.Covers(row, col)) return &word;
    return nullptr;
}

// Where words cross, the one sorted first wins, so the shorter of two. For a vertical word
// starting at row 2, the cell at row 5 gives index 3.
const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
    letterIndex = 0;
    for (const auto& word : Words()) {
        if (!word.Covers(row, col)) continue;
        // Covers() bounds the cell by the word's span, so these differences cannot overflow.
        letterIndex =
            word.IsVerticalOnBoard ? row - word.BoardRowStartIndex : col - word.BoardColStartIndex;
        return &word;
    }
    return nullptr;
}

// Returns the first problem found, and the order matters: a failed parse leaves default fields
// that later checks would misreport.
std::string LevelData::PlayabilityProblem() const {
    if (!ParseError().empty()) return ParseError();
    const Parsed& f = Fields();
    if (f.levelType != Grid && f.levelType != List)
        return "unknown level type " + std::to_string(static_cast<int>(f.levelType));
    if (f.words.empty()) return "the level has no words";
    // Rules that fold accents drop a lone mark in LetterRules::AppendLetter, so this finds one
    // only where the spelling is kept as written.
    for (char32_t c : f.wheelLetters)
        if (Utf8::IsCombiningMark(c))
            return "the letters " + f.letters + " hold a combining mark (" + CodePointName(c) +
                   ") that makes no letter with the one before it";
    // Each word is checked against the full wheel, so words may share letters, but one word may
    // not use a letter more often than the wheel has it: A, E, S, T cannot spell TEST, which needs
    // two T.
    const auto available = LetterCounts(f.wheelLetters);
    for (std::size_t i = 0; i < f.words.size(); ++i) {
        const auto& word = f.words[i];
        if (word.Word.empty()) return "a word is empty";
        // Compares letters and not spellings: in Spanish TAMBIEN and TAMBIÉN clash, and the second
        // message names both.
        for (std::size_t j = 0; j < i; ++j)
            if (f.words[j].Letters() == word.Letters())
                return f.words[j].Word == word.Word
                           ? "the word " + word.Word + " is listed twice"
                           : "the words " + f.words[j].Word + " and " + word.Word +
                                 " are spelled with the same letters";
        for (const auto& [letter, needed] : LetterCounts(word.Letters())) {
            const auto it = available.find(letter);
            if (it == available.end() || it->second < needed)
                return "the word " + word.Word + " cannot be spelled from the letters " + f.letters;
        }
    }
    return f.levelType == Grid ? GridProblem() : std::string();
}

std::string LevelData::GridProblem() const {
    const Parsed& f = Fields();
    // Bounds the tables allocated below to 256 x 256 cells. A side of 0 passes here, but any word
    // is then outside the grid.
    if (f.boardRows < 0 || f.boardCols < 0 || f.boardRows > kMaxBoardSide ||
        f.boardCols > kMaxBoardSide)
        return "the grid size " + std::to_string(f.boardRows) + " x " +
               std::to_string(f.boardCols) + " is out of range";
    const std::string size = std::to_string(f.boardRows) + " x " + std::to_string(f.boardCols);
    for (const auto& word : f.words) {
        // Words run straight down or to the right, so the first cell has the smallest row and
        // column and the last the largest; checking these two covers the cells between. This must
        // finish for all words before the next loop uses cells as indexes.
        const GridCell first = word.CellOfLetter(0);
        const GridCell last = word.CellOfLetter(word.Length() - 1);
        if (first.row < 0 || first.col < 0 || last.row >= f.boardRows || last.col >= f.boardCols)
            return "the word " + word.Word + " lies outside the " + size + " grid";
    }
    // Which word wrote each cell first, so a disagreement can name both words.
    std::vector<const WordData*> owner(static_cast<std::size_t>(f.boardRows) * f.boardCols,
                                       nullptr);
    std::vector<char32_t> letter(owner.size(), 0);
    for (const auto& word : f.words) {
        for (int i = 0; i < word.Length(); ++i) {
            const GridCell cell = word.CellOfLetter(i);
            // Row by row: with 5 columns, row 2, column 3 is cell 13.
            const std::size_t at = static_cast<std::size_t>(cell.row) * f.boardCols + cell.col;
            if (owner[at] && letter[at] != word.Letter(i))
                return "the words " + owner[at]->Word + " and " + word.Word +
                       " need different letters at row " + std::to_string(cell.row) + ", column " +
                       std::to_string(cell.col);
            // Reached when the cell was free or the letters agree, so the stored letter never
            // changes, while the owner becomes the latest word.
            owner[at] = &word;
            letter[at] = word.Letter(i);
        }
    }
    return {};
}

}  // namespace Lexora
