// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "statistics" popup: the player's figures, one row each (levels completed, daily
// puzzles solved, words and extra words found, the hints of each kind, coins earned and
// spent, the daily streak and the best streak, time played), read from the game controller
// each time it opens, and an OK button.

#include <string>
#include <vector>

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"
#include "game/Statistics.h"
#include "platform/Object.h"
#include "ui/popups/Popup.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;

namespace PopupNames {
inline constexpr const char* kStatistics = "StatisticsPopup";
}

/// The panel's design-time values (canvas units, y from the card's top).
struct StatisticsSettings {
    float cardWidth = 900;
    float rowsFromTop = 150;
    float rowHeight = 72;
    float rowWidth = 780;
    /// The texts keep this far from the row's ends.
    float rowInset = 26;
    /// What the label leaves free for the value at the row's right ("12 h 05 min").
    float valueRoom = 220;
    int labelFontSize = 38;
    int valueFontSize = 40;
    float buttonFromBottom = 120;
    float bottomHeight = 230;
};

/// One row of the panel: what it is called and how its value reads.
struct StatisticsRow {
    std::string label;
    std::string value;
};

class StatisticsPopup : public Popup {
public:
    // ---- design-time ----
    /// The game controller (the live instance when not set).
    Platform::Ref<GameController> game;
    /// The value texts, one per row of Rows, in that order.
    std::vector<Platform::Ref<Platform::Text>> valueTexts;

    /// The rows for these figures, the streaks of the day and the best streak.
    static std::vector<StatisticsRow> Rows(const StatisticsFigures& figures, int streak,
                                           int bestStreak);
    /// "45 s", "12 min", "3 h 05 min".
    static std::string FormatPlayTime(int seconds);
    /// Thousands apart: "12,345".
    static std::string FormatCount(int value);

protected:
    void OnShowing(const std::optional<PopupData>& inData) override;
};

struct StatisticsPanel {
    StatisticsPopup& popup;
    Platform::Element& card;
    Platform::Button& okButton;
    Platform::Button& closeButton;
};

StatisticsPanel BuildStatisticsPopup(Platform::Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services,
                                     const StatisticsSettings& layout = {});

}  // namespace Lexora
