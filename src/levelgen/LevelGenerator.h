// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes one level from a seed word: the wheel holds the seed's letters, and the level's
// words are common words those letters spell, the seed always among them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelgen/CrosswordBuilder.h"
#include "levelgen/GeneratedLevel.h"
#include "levelgen/SplitMix64.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {

struct GeneratorOptions {
    int maxWords = 8;
    int minWordLength = 3;
    /// The familiarity cap: only words of a rank below it (the list's first maxRank words)
    /// join the seed; 0 for no cap.
    int maxRank = 0;
    /// Candidates offered to the grid layout beyond maxWords: more choice of words that
    /// cross well, at the cost of words a little further down the preference order.
    int spareCandidates = 8;
    CrosswordOptions crossword;
};

class LevelGenerator {
public:
    /// `words` must outlive the generator.
    LevelGenerator(const WordList& words, GeneratorOptions options);

    /// The level for `seedWord` (word letters, any case). Grid levels take the best layout
    /// of the candidates (words the layout cannot fit are left out); list levels take the
    /// first maxWords candidates. The wheel is the seed's letters shuffled by a stream
    /// drawn from `seed` and the word, never left in the seed's own order when another
    /// order exists; `seed` also picks the coin cells (grid) or coin words (list). None,
    /// with a reason in `error`, for a seed that is not a plain word or does not fit a grid.
    std::optional<GeneratedLevel> Generate(std::string_view seedWord, const std::string& id,
                                           LevelKind kind, uint64_t seed,
                                           std::string* error = nullptr) const;

    /// The seed (upper-case), then the other common words under the familiarity cap, of at
    /// least minWordLength letters, that it spells: the most familiar first, so a level asks
    /// for the words players know before longer rarer ones.
    std::vector<std::string> Candidates(std::string_view seedWord) const;

private:
    static void PlaceGridCoins(GeneratedLevel& level, const LetterRules& rules, SplitMix64& random);
    static void PlaceListCoins(GeneratedLevel& level, SplitMix64& random);

    const WordList& words;
    GeneratorOptions options;
    CrosswordBuilder builder;
};

}  // namespace Lexora::LevelGen
