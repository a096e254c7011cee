// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ids of the popups the game opens, as the rest of the game names them.

#include <string_view>

namespace Lexora::PopupIds {

inline constexpr const char* kLevelComplete = "level_complete";
inline constexpr const char* kNotEnoughCoins = "not_enough_coins";
inline constexpr const char* kRewardSuccess = "reward_success";
inline constexpr const char* kRewardFail = "reward_fail";
inline constexpr const char* kDailyGift = "daily_gift";
inline constexpr const char* kExtraWords = "extra_words";
inline constexpr const char* kStatistics = "statistics";
/// Opened with the words tapped; not in kAll, since it has nothing to show without them.
inline constexpr const char* kDefinition = "definition";
/// Opened with its message set (a language that cannot be played); not in kAll either.
inline constexpr const char* kLanguageNotice = "language_notice";

inline constexpr const char* kAll[] = {kLevelComplete, kRewardSuccess,  kRewardFail, kDailyGift,
                                       kExtraWords,    kNotEnoughCoins, kStatistics};

inline bool IsKnown(std::string_view id) {
    for (const char* known : kAll)
        if (id == known) return true;
    return false;
}

}  // namespace Lexora::PopupIds
