// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup after a level is solved. It reads the game controller's 11-value record (see
// LevelCompleteRecord) into the panel: the pack's picture and name, "Level {0} Completed",
// the points, and the next-level button ("Play Level {0}", or "Main Menu" after the last
// level of the game). A first completion then plays the reward sequence (Animate):
//
//   wait for the fade-in (+ 0.25 s)
//   points count up over 500 ms            (wall clock)
//   the category bar fills over 500 ms     (wall clock, starting in the same frame)
//   the category prize steps the coin counter, the prize icon plays its animation
//   0.5 s later the bonus-word coins fly from their marker to the coin counter
//
// A replay shows the panel without the progress texts and bar, and pays nothing.
//
// The daily puzzle (level 0: it stands outside the game's numbering) awards no points and is
// a category of one: its panel shows the day streak where the points go (no count-up) and
// the daily prize where the category progress goes, with the bar filling to its end.
//
// Both buttons stop the sequence (coins already in the air still land), settle the counter
// on the real coin total at once, answer "play_next" or "back" before the fade-out starts, and play
// "button-low". The panel never grants coins: the controller has already added them (held
// back on the counter), the sequence only shows them arriving.

#include <functional>
#include <optional>
#include <string>

#include "game/GameNeighbours.h"
#include "game/PopupData.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Translation.h"
#include "ui/popups/Popup.h"

namespace Lexora::Platform {
class Animator;
class Element;
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class CoinController;
struct PackInfo;

class LevelCompletePopup : public Popup {
public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    static constexpr const char* kPrizeAnimationState = "CoinsLevelCompleteAnim";
    /// Length of the count-up, and again of the bar fill (ms of wall clock).
    static constexpr long long animDuration = 500;
    /// Seconds.
    static constexpr float betweenDelay = 0.25f;
    /// The bar never shows less than this much.
    static constexpr float kMinimumProgress = 0.095f;
    static constexpr const char* kPointsLabel = TrNoop("POINTS");
    /// The bonus line: the extra words found and the coins they paid (beside a coin).
    static std::string BonusWordsLine(int words, int coins);
    static constexpr const char* kDailyStreakLabel = TrNoop("DAY STREAK");

    // ---- design-time ----
    Platform::Ref<Platform::Image> backgroundImage;
    /// The pack's picture for its background name; none keeps the image as it is. By default
    /// the name is looked up in the sprite registry.
    std::function<const Platform::Sprite*(const PackInfo&)> packBackground;
    Platform::Ref<Platform::Text> packNameText;
    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::Text> categoryText;
    Platform::Ref<Platform::Text> meterText;
    Platform::Ref<Platform::Text> extraWordsText;
    /// Where the bonus-word coins leave from.
    Platform::Ref<Platform::Element> extraWordsCoinMarker;
    Platform::Ref<Platform::Text> nextLevelButtonText;
    Platform::Ref<Platform::Text> gamePointsText;
    /// The caption over gamePointsText.
    Platform::Ref<Platform::Text> gamePointsLabel;
    Platform::Ref<Platform::Slider> categoryProgressSlider;
    /// The slider's fill, tinted with the pack's colour.
    Platform::Ref<Platform::Image> categoryProgressBar;
    /// The category prize; hidden when the prize is paid out.
    Platform::Ref<Platform::Element> categoryCoinPrizeIcon;
    Platform::Ref<Platform::Animator> categoryCoinPrizeIconAnim;
    /// The celebration, on while the popup shows.
    Platform::Ref<Platform::Element> fireworks;
    /// The counter the prizes are shown arriving at.
    Platform::Ref<CoinController> coinController;
    /// Plays "button-low" for the two buttons.
    NeighbourRef<ISoundManager> soundManager;

    /// Bound to the next-level button.
    void OnPlayNextClicked();
    /// Bound to the back button.
    void OnBackClicked();

    /// The reward sequence is running.
    bool IsAnimating() const { return animationEnumerator != 0; }
    /// lerp(0.095, 1, t) with t clamped to [0, 1]: where the bar stands.
    static float ProgressValue(float t);

protected:
    void OnShowing(const std::optional<PopupData>& inData) override;
    /// Its routines end with the element.
    void OnDisable() override;

private:
    struct Sequence {
        /// Off: the points text keeps what the panel shows (the daily puzzle's streak).
        bool countUp = true;
        int currentGamePoints = 0;
        int awardedGamePoints = 0;
        float progressFrom = 0;
        float progressTo = 0;
        int categoryCoinsAwarded = 0;
        int categoryCoinsAmountFrom = 0;
        int categoryCoinsAmountTo = 0;
        int extraWordsCoinsAwarded = 0;
        int extraWordsCoinsAmountFrom = 0;
        int extraWordsCoinsAmountTo = 0;
    };
    Platform::Routine Animate(Sequence sequence);
    long long NowMillis() const;
    /// Steps 1 to 4 of both buttons.
    void Leave(const char* action);

    Platform::RoutineId animationEnumerator = 0;
};

}  // namespace Lexora
