// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PopupData.h"

namespace Lexora {

// Turns the level-complete record into a positional list of values and back. The list carries no
// names, so the order here, the type checks and the pointer table in FromPopupData have to change
// together.
PopupData LevelCompleteRecord::ToPopupData() const {
    return {level,
            replay,
            currentGamePoints,
            awardedGamePoints,
            categoryCoinsAwarded,
            categoryCoinsAmountFrom,
            categoryCoinsAmountTo,
            extraWordsCoinsAwarded,
            extraWordsCoinsAmountFrom,
            extraWordsCoinsAmountTo,
            isLastLevel};
}

std::optional<LevelCompleteRecord> LevelCompleteRecord::FromPopupData(const PopupData& data) {
    // The size is tested first so the indexing is valid, and the types before any std::get, which
    // would throw on a mismatch. An int in a bool's place is refused, not converted.
    if (data.size() != 11 || !std::holds_alternative<ActiveLevel>(data[0]) ||
        !std::holds_alternative<bool>(data[1]) || !std::holds_alternative<bool>(data[10]))
        return std::nullopt;
    for (std::size_t i = 2; i <= 9; ++i)
        if (!std::holds_alternative<int>(data[i])) return std::nullopt;
    LevelCompleteRecord r;
    r.level = std::get<ActiveLevel>(data[0]);
    r.replay = std::get<bool>(data[1]);
    int* figures[] = {&r.currentGamePoints,         &r.awardedGamePoints,
                      &r.categoryCoinsAwarded,      &r.categoryCoinsAmountFrom,
                      &r.categoryCoinsAmountTo,     &r.extraWordsCoinsAwarded,
                      &r.extraWordsCoinsAmountFrom, &r.extraWordsCoinsAmountTo};
    // The figures sit behind the level and the replay flag, hence the offset: figures[0] takes
    // data[2] and figures[7] takes data[9].
    for (std::size_t i = 0; i < 8; ++i) *figures[i] = std::get<int>(data[i + 2]);
    r.isLastLevel = std::get<bool>(data[10]);
    return r;
}

}  // namespace Lexora
