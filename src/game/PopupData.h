// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values handed to a popup and back: a list of plain values (the level-complete popup
// gets the completed level among them), and the callback a popup calls when it closes.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/ActiveLevel.h"

namespace Lexora {

using PopupValue = std::variant<bool, int, std::string, ActiveLevel>;
using PopupData = std::vector<PopupValue>;
/// Called when a popup closes: cancelled when it was dismissed rather than answered; the
/// answer list, or none.
using PopupClosed = std::function<void(bool cancelled, const std::optional<PopupData>& outData)>;

/// The record the game hands to the "level_complete" popup, by name. Its popup form is the
/// list of exactly 11 values in the order of the fields.
struct LevelCompleteRecord {
    ActiveLevel level;
    bool replay = false;
    int currentGamePoints = 0;
    int awardedGamePoints = 0;
    int categoryCoinsAwarded = 0;
    int categoryCoinsAmountFrom = 0;
    int categoryCoinsAmountTo = 0;
    int extraWordsCoinsAwarded = 0;
    int extraWordsCoinsAmountFrom = 0;
    int extraWordsCoinsAmountTo = 0;
    bool isLastLevel = false;

    PopupData ToPopupData() const;
    /// None unless the list holds exactly the 11 values with their types.
    static std::optional<LevelCompleteRecord> FromPopupData(const PopupData& data);
};

}  // namespace Lexora
