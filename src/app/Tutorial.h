// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first-level tutorial, each step shown once and remembered in the preferences:
//   drag     on a new player's level 1, a hand glides over the letters of a word on the
//            wheel, again and again, until a word is played;
//   typing   on level 2, a one-line tip says the letters can be typed, until a word is
//            played there;
//   meaning  the first word found on a later level brings, once, the tip that tapping a
//            found word shows its meaning; it fades after a few seconds.
// A step shows only on a first play of its level and only while the level is in front (no
// popup, advert or prompt over it). "Skip" beside each ends the whole tutorial.

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Translation.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;
class LetterWheel;
class ScreenController;

class Tutorial : public Platform::Component {
public:
    Platform::Ref<GameController> game;
    Platform::Ref<LetterWheel> wheel;
    Platform::Ref<ScreenController> screens;
    /// Where the hand and the tips are drawn (the game screen, so they slide with it).
    Platform::Ref<Platform::Element> layer;

    enum class Step { None, Drag, Typing, Meaning };
    /// The step showing now.
    Step Showing() const { return showing_; }
    /// Ends every step for good.
    void Skip();

    static constexpr const char* kDragKey = "tutorial_drag_done";
    static constexpr const char* kTypingKey = "tutorial_typing_done";
    static constexpr const char* kMeaningKey = "tutorial_meaning_done";
    static constexpr const char* kHand = "TutorialHand";
    static constexpr const char* kTip = "TutorialTip";
    static constexpr const char* kSkip = "TutorialSkip";
    static constexpr const char* kTypingTip =
        TrNoop("Tip: you can also type the letters, then press Enter");
    static constexpr const char* kMeaningTip = TrNoop("Tap a found word to see what it means");
    static constexpr const char* kDragTip = TrNoop("Drag across the letters to make a word");
    static constexpr double kMeaningSeconds = 6;
    static constexpr double kHandLoopSeconds = 2.4;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Step Wanted();
    void Show(Step step);
    void Done(Step step);
    void OnWord();
    void MoveHand();
    bool Prefer(const char* key) const;

    Step showing_ = Step::None;
    Platform::Ref<Platform::Element> hand_;
    Platform::Ref<Platform::Element> tip_;
    Platform::Ref<Platform::Text> tipText_;
    double shownAt_ = 0;
    int levelOnScreen_ = 0;
    std::size_t foundAtStart_ = 0;
    Platform::Connection wordPlayed_;
};

}  // namespace Lexora
