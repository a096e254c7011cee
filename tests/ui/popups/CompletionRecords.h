// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level-complete records as the game controller makes them for a first completion.

#include "content/ActiveLevel.h"
#include "game/PopupData.h"

namespace Lexora::Testing {

/// The category prize is paid first, then the bonus-word coins, from `coinsBefore` up.
inline LevelCompleteRecord FirstCompletion(const ActiveLevel& level, int currentPoints,
                                           int awardedPoints, int categoryCoins, int extraCoins,
                                           int coinsBefore = 500) {
    LevelCompleteRecord r;
    r.level = level;
    r.currentGamePoints = currentPoints;
    r.awardedGamePoints = awardedPoints;
    r.categoryCoinsAwarded = categoryCoins;
    r.categoryCoinsAmountFrom = coinsBefore;
    r.categoryCoinsAmountTo = coinsBefore + categoryCoins;
    r.extraWordsCoinsAwarded = extraCoins;
    r.extraWordsCoinsAmountFrom = coinsBefore + categoryCoins;
    r.extraWordsCoinsAmountTo = coinsBefore + categoryCoins + extraCoins;
    return r;
}

}  // namespace Lexora::Testing
