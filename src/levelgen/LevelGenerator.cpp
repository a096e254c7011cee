// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <set>
#include <utility>

#include "content/Utf8.h"
#include "levelgen/LevelRules.h"
#include "levelgen/SplitMix64.h"

namespace Lexora::LevelGen {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Shuffles the seed's wheel letters (code points, by the letter rules), not bytes, so a
// letter beyond ASCII stays whole.
std::string ShuffledLetters(const std::string& seedWord, const LetterRules& rules,
                            SplitMix64& random) {
    const std::u32string seed = rules.Letters(seedWord);
    std::u32string letters = seed;
    random.Shuffle(letters);
    // Leaving the wheel in the seed's order would hand the player the longest word; a
    // rotation by one changes any word that is not a single repeated letter.
    if (letters == seed) std::rotate(letters.begin(), letters.begin() + 1, letters.end());
    return Utf8::Encode(letters);
}

int LetterCount(const std::string& word, const LetterRules& rules) {
    return static_cast<int>(rules.Letters(word).size());
}

}  // namespace

LevelGenerator::LevelGenerator(const WordList& list, GeneratorOptions opts)
    : words(list), options(opts), builder(opts.crossword) {
    options.maxWords = std::clamp(options.maxWords, 1, CrosswordBuilder::kMaxWords);
    options.minWordLength = std::max(options.minWordLength, 1);
    options.spareCandidates = std::max(options.spareCandidates, 0);
    options.maxRank = std::max(options.maxRank, 0);
}

std::vector<std::string> LevelGenerator::Candidates(std::string_view seedWord) const {
    std::string seed = Utf8::ToUpper(Utf8::Compose(seedWord));
    auto letters = LetterCounts::OfKnown(words.Rules().Letters(seed), words.Letters());
    if (!letters || seed.empty()) return {};
    std::vector<int> ranks = words.SpellableFrom(*letters, options.minWordLength);
    std::vector<std::string> result{seed};
    const LetterRules& rules = words.Rules();
    // Words the wheel spells alike (ESTA and ESTÁ in Spanish) would fill the same cells:
    // only the first, the seed or the more familiar, is offered. Where the rules keep the
    // spelling, only the seed itself can repeat.
    std::set<std::u32string> spelled;
    if (!rules.KeepsSpelling()) spelled.insert(rules.Letters(seed));
    for (int rank : ranks) {
        if (options.maxRank > 0 && rank >= options.maxRank) break;  // ranks come in order
        const std::string& word = words.Word(rank);
        const bool fresh =
            rules.KeepsSpelling() ? word != seed : spelled.insert(rules.Letters(word)).second;
        if (fresh) result.push_back(word);
    }
    return result;
}

std::optional<GeneratedLevel> LevelGenerator::Generate(std::string_view seedWord,
                                                       const std::string& id, LevelKind kind,
                                                       uint64_t seed, std::string* error) const {
    std::vector<std::string> candidates = Candidates(seedWord);
    if (candidates.empty()) {
        SetError(error, "seed word \"" + std::string(seedWord) + "\" is not a word of letters");
        return std::nullopt;
    }
    const std::string seedUpper = candidates.front();
    SplitMix64 random(seed ^ HashText(seedUpper));

    GeneratedLevel level;
    level.id = id;
    level.kind = kind;
    const LetterRules& rules = words.Rules();
    level.letters = ShuffledLetters(seedUpper, rules, random);
    const auto tooFew = [&] {
        SetError(error, "seed word \"" + seedUpper +
                            "\" makes a level of one word; a level needs at least " +
                            std::to_string(kMinLevelWords));
        return std::nullopt;
    };

    if (kind == LevelKind::List) {
        int count = std::min<int>(options.maxWords, static_cast<int>(candidates.size()));
        if (count < kMinLevelWords) return tooFew();
        for (int i = 0; i < count; ++i) level.words.push_back({candidates[i]});
        PlaceListCoins(level, random);
        return level;
    }

    size_t offered = static_cast<size_t>(options.maxWords + options.spareCandidates);
    if (candidates.size() > offered) candidates.resize(offered);
    // The grid is laid out in the words' wheel letters (STRAßE takes the seven cells of
    // STRASSE); the level keeps their real spelling.
    std::vector<std::string> spelled;
    spelled.reserve(candidates.size());
    for (const std::string& candidate : candidates) spelled.push_back(rules.LetterText(candidate));
    auto layout = builder.Build(spelled, options.maxWords);
    if (!layout) {
        SetError(error, "seed word \"" + seedUpper + "\" does not fit a " +
                            std::to_string(options.crossword.maxRows) + " x " +
                            std::to_string(options.crossword.maxCols) + " grid");
        return std::nullopt;
    }
    level.rows = layout->rows;
    level.cols = layout->cols;
    level.crossings = layout->crossings;
    level.letterCells = layout->letterCells;
    if (layout->placements.size() < static_cast<std::size_t>(kMinLevelWords)) return tooFew();
    for (const WordPlacement& placement : layout->placements) {
        level.words.push_back(
            {candidates[placement.word], false, placement.vertical, placement.row, placement.col});
    }
    // Longest first, then by preference: the order players read the file in.
    std::stable_sort(level.words.begin(), level.words.end(),
                     [&rules](const GeneratedWord& a, const GeneratedWord& b) {
                         return LetterCount(a.word, rules) > LetterCount(b.word, rules);
                     });
    PlaceGridCoins(level, rules, random);
    return level;
}

// About one coin per three words, on cells only one word runs through, so a coin belongs to
// exactly one word's coinIndices.
void LevelGenerator::PlaceGridCoins(GeneratedLevel& level, const LetterRules& rules,
                                    SplitMix64& random) {
    auto cellOf = [&level](const GeneratedWord& word, int i) {
        return (word.row + (word.vertical ? i : 0)) * level.cols + word.col +
               (word.vertical ? 0 : i);
    };
    std::vector<uint8_t> wordsThroughCell(static_cast<size_t>(level.rows * level.cols), 0);
    for (const GeneratedWord& word : level.words) {
        for (int i = 0; i < LetterCount(word.word, rules); ++i) ++wordsThroughCell[cellOf(word, i)];
    }
    std::vector<std::pair<int, int>> singleCells;  // (word, letter)
    for (int w = 0; w < static_cast<int>(level.words.size()); ++w) {
        const GeneratedWord& word = level.words[w];
        for (int i = 0; i < LetterCount(word.word, rules); ++i) {
            if (wordsThroughCell[cellOf(word, i)] == 1) singleCells.emplace_back(w, i);
        }
    }
    int coins = std::clamp((static_cast<int>(level.words.size()) + 2) / 3, 1, 3);
    coins = std::min<int>(coins, static_cast<int>(singleCells.size()));
    for (int c = 0; c < coins; ++c) {
        auto pick = c + static_cast<int>(random.Below(singleCells.size() - c));
        std::swap(singleCells[c], singleCells[pick]);
        level.words[singleCells[c].first].coinIndices.push_back(singleCells[c].second);
    }
    for (GeneratedWord& word : level.words) {
        std::sort(word.coinIndices.begin(), word.coinIndices.end());
    }
}

void LevelGenerator::PlaceListCoins(GeneratedLevel& level, SplitMix64& random) {
    int count = static_cast<int>(level.words.size());
    // A quarter of the words, but one or two coins: 3 words give 1, 8 give 2. The outer minimum
    // leaves an empty list with none.
    int coins = std::min(count, std::clamp(count / 4, 1, 2));
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    for (int c = 0; c < coins; ++c) {
        auto pick = c + static_cast<int>(random.Below(count - c));
        std::swap(order[c], order[pick]);
        level.words[order[c]].awardCoins = true;
    }
}

}  // namespace Lexora::LevelGen
