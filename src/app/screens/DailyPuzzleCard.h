// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's daily-puzzle card: a calendar leaf with the day, "Daily Puzzle" with the
// UTC date, whether today's puzzle is solved (or the prize it pays), and the streak of days
// in a row with a flame. The card keeps itself up to date: it shows what the game controller
// says whenever the screen shows it and whenever the day, the solve or the streak changes
// (midnight passing on the main screen included). A tap starts today's puzzle on the game
// screen, as the play button starts the next level.

#include <optional>
#include <string>

#include "app/Theme.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;

/// Where the card sits on the main screen and how it looks (canvas units, y from the top).
struct DailyPuzzleCardLayout {
    // Below the free-games button in the top-right corner, above the title.
    float y = 252;
    Platform::Vec2 size{940, 190};
    float cornerRadius = 44;
    float leafSize = 136;
    float leafX = -345;
    float textX = -240;
    float textWidth = 480;
    int captionFontSize = 40;
    int dateFontSize = 36;
    int statusFontSize = 36;
    float streakX = 345;
    float flameSize = 90;
    /// The lines of text, from the card's centre.
    float captionY = 52;
    float dateY = 4;
    float statusY = -48;
    int streakFontSize = 46;
    Platform::Color edge = Platform::Color::White().WithAlpha(0.3f);
    /// The calendar leaf's band under the white month.
    Platform::Color month = Platform::Color::Hex(0xC22F37);
    Platform::Color flame = Platform::Color::Hex(0xFF8A3D);
    /// The streak's count, dark on the bright flame.
    Platform::Color streakInk = Platform::Color::Hex(0x3A1500);
    Platform::Color solved = Platform::Color::Hex(0x6BE38F);
};

class DailyPuzzleCard : public Platform::Component {
public:
    static constexpr const char* kName = "DailyPuzzle";

    // ---- design-time ----
    /// The game controller (the live instance when not set).
    Platform::Ref<GameController> game;
    Platform::Ref<Platform::Text> leafMonthText, leafDayText, dateText, statusText, streakText,
        streakCaptionText;
    Platform::Ref<Platform::Element> solvedMark;
    Platform::Color statusColor = Platform::Color::White();
    Platform::Color solvedColor = Platform::Color::White();

    /// Shows the controller's state now.
    void Refresh();
    /// The tap: starts today's puzzle and shows the game screen; a puzzle that cannot be
    /// made leaves the main screen as it is (the controller logs why).
    void OnClicked();

    /// "Today's prize: 50 coins", or "Solved today".
    static std::string StatusLine(bool solved, int prize);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Shown {
        long day;
        bool solved;
        int streak;
        bool operator==(const Shown&) const = default;
    };
    GameController* Game() const;
    std::optional<Shown> Current() const;

    std::optional<Shown> shown;
};

struct DailyPuzzleCardParts {
    DailyPuzzleCard* card = nullptr;
    Platform::Button* button = nullptr;
};

/// Builds the card on the screen, named DailyPuzzleCard::kName.
DailyPuzzleCardParts BuildDailyPuzzleCard(Platform::Element& screen, const Theme& theme,
                                          const DailyPuzzleCardLayout& layout);

}  // namespace Lexora
