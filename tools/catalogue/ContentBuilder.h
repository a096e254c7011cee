// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the shipped catalogue from the content plan (tools/content/plan.json, and
// plan.<code>.json for each language but English):
//
//   {"words": "../../assets/words/common_words.txt",  common words, relative to the plan
//    "assets": "../../assets",                         the assets folder to write
//    "blocklist": "words.txt",                          words no level may ask for (optional)
//    "policy": "../wordlists/en/policy.txt",           the content policy the result must
//                                                      pass (optional)
//    "seed": 7,                                        random seed of the whole build
//    "listEvery": 5,                                   every Nth game level is a list level
//    "breather": {"every": 9, "from": 101, "letters": 1, "words": 2, "rankPercent": 60},
//                  from game level `from` on, the last level of every `every` is easier:
//                  that many fewer letters and words, the familiarity cap at that share
//    "settings": {"wordFile": "words/extra_words.txt", ...},  catalogue top-level keys;
//                  its "language" (default "en") gives the letter rules the words follow
//    "packs": [{"folder": "meadow", "packName": "Meadow", "color": [r, g, b, a],
//               "background": "bg_meadow",
//               "categories": [{"folder": "sprout", "displayName": "Sprout",
//                               "coinsAwarded": 25, "levels": 20,
//                               "letters": [3, 4], "words": [3, 4],
//                               "maxRank": [2000, 3000],  familiarity cap (optional)
//                               "minWordLength": 3}]}]}   shortest word, 3 when left out
//
// "letters", "words" and "maxRank" give the seed length, the number of words and the
// familiarity cap (every word of the level, the seed too, among the list's first maxRank
// words) over a category's levels: one number for all, or values spread evenly from the
// first level to the last, the levels between taking the values between. Each level's seed
// is a common word of that length under the cap whose letters no earlier level and no daily
// puzzle use, drawn at random among the most familiar such words (the next most familiar
// ones only when none of those will do); a seed is taken only when its level holds exactly
// the wanted number of words, and of the first few that do, the grid with the most crossings
// (then the densest) wins.

#include <iosfwd>
#include <string>

#include "catalogue/CatalogueValidator.h"

namespace Lexora::Tools {

struct BuildOutcome {
    bool planError = false;  ///< the plan or the word list could not be read
    bool built = false;      ///< every level was made and written
    CatalogueReport report;  ///< validation of the written assets folder
};

/// Writes levels/<pack folder>/<category folder>/NNN.json (each pack folder emptied first)
/// and catalogue.json into the plan's assets folder, then validates it. Progress goes to
/// `log`, problems to `errors`.
BuildOutcome BuildContent(const std::string& planPath, std::ostream& log, std::ostream& errors);

}  // namespace Lexora::Tools
