#pragma once
// The game screen's own answers to the popups the game controller opens, until the popup
// layer takes their place: a level-complete panel and a short "not enough coins" message.
// The panel counts the points up, pays the category prize and the extra-word coins to the
// coin counter, and its button answers "play_next", so the controller starts the next level
// (after the last level it reads "Main Menu", and the controller goes home).
//
// The back key does not close the panel: it must be answered.

#include <optional>
#include <string>

#include "app/GameScreenSettings.h"
#include "game/GameNeighbours.h"
#include "game/PopupData.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "ui/screens/ScreenController.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class LevelPreviewText;
class ParticlesPlayerLevelComplete;

class GamePopups : public Platform::Component, public IPopupController, public IPopupCloser {
public:
    static constexpr const char* kLevelComplete = "level_complete";
    static constexpr const char* kNotEnoughCoins = "not_enough_coins";
    static constexpr const char* kPlayNext = "play_next";
    /// The flair text plays over the finished board for this long before the panel shows.
    static constexpr float kFlairLead = 1.0f;
    static constexpr const char* kFlairState = "FlairText";

    // ---- design-time (the dimmer and the message start inactive) ----
    GameScreenTimings timings;
    /// Covers the whole screen behind the panel and takes the presses meant for the game.
    Platform::Ref<Platform::Element> dimmer;
    Platform::Ref<Platform::Element> panel;
    Platform::Ref<Platform::Text> panelTitle;
    Platform::Ref<Platform::Text> panelSubtitle;
    Platform::Ref<Platform::Text> pointsText;
    Platform::Ref<Platform::Text> pointsLabel;
    Platform::Ref<Platform::Text> totalText;
    /// The line of coins won (the category prize and extra words); hidden without any.
    Platform::Ref<Platform::Element> rewardRow;
    Platform::Ref<Platform::Text> rewardText;
    /// Where the reward coins leave from on their way to the counter.
    Platform::Ref<Platform::Element> rewardCoin;
    /// The next level's number and its letters on a little wheel; hidden after the last.
    Platform::Ref<Platform::Element> nextRow;
    Platform::Ref<Platform::Text> nextCaption;
    Platform::Ref<LevelPreviewText> nextLetters;
    Platform::Ref<Platform::Button> nextButton;
    Platform::Ref<Platform::Text> nextButtonLabel;
    Platform::Ref<ParticlesPlayerLevelComplete> confetti;
    /// The short message and its text.
    Platform::Ref<Platform::Element> toast;
    Platform::Ref<Platform::Text> toastText;
    /// The flair text over the board, played as the level completes.
    Platform::Ref<Platform::Text> flairText;
    /// The soft shadow under the flair text, spelling the same word.
    Platform::Ref<Platform::Text> flairShadow;
    NeighbourRef<IFlairTextAnimator> flair;

    // ---- IPopupController ----
    /// "level_complete" shows the panel for the record, "not_enough_coins" the message;
    /// any other id is logged and nothing opens.
    void Show(const std::string& id, std::optional<PopupData> inData,
              PopupClosed popupClosed) override;

    // ---- IPopupCloser ----
    /// Keeps the back key while the panel is up (or on its way); false otherwise.
    bool CloseTopPopup() override;

    /// The panel is up (or about to show after the flair).
    bool PanelShown() const;
    /// The panel's button: answers "play_next".
    void AnswerPanel();

private:
    enum class Mode { None, LevelComplete };

    void ShowLevelComplete(const LevelCompleteRecord& record, PopupClosed popupClosed);
    void ShowToast(const std::string& message);
    void OpenPanel();
    void ClosePanel();
    void PayRewards(const LevelCompleteRecord& record);
    void ShowNextLevel(const LevelCompleteRecord& record);
    void PlayFlair();
    Platform::Routine OpenAfterFlair(LevelCompleteRecord record);
    Platform::Routine CountPoints(int awarded);
    Platform::Routine HideToastLater();
    Platform::Routine DeactivateLater(Platform::Ref<Platform::Element> element, float seconds);

    Mode mode = Mode::None;
    PopupClosed pendingClosed;
    Platform::RoutineId openRoutine = 0;
    Platform::RoutineId countRoutine = 0;
    Platform::RoutineId toastRoutine = 0;
    Platform::RoutineId hideRoutine = 0;
};

}  // namespace Lexora
