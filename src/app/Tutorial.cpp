// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ElementHelpers.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "playfield/LetterUI.h"
#include "playfield/LetterWheel.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Vec2;

namespace {

constexpr Vec2 kHandBox{130, 190};
/// The index finger's tip, from the hand's centre: the point that follows the path.
constexpr Vec2 kFingertip{-14, 86};
constexpr Vec2 kTipSize{900, 86};
constexpr Vec2 kSkipSize{150, 70};
constexpr int kTipFontSize = 36;
/// The tip's place: this far below the top of the game screen.
constexpr float kTipBelowTop = 280;

// Takes the middle of the rect rather than the local origin, so the result holds wherever the
// element's pivot is.
Vec2 WorldCentre(const Element& element) {
    const Platform::Rect r = element.GetRect();
    return element.LocalToWorld({r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace

// A non-zero value marks a tip as finished with; Done, Skip and OnWord write it as 1.
bool Tutorial::Prefer(const char* key) const {
    return GetEngine()->Prefs().GetInt(key) != 0;
}

// The callback holds a Ref rather than a bare pointer, so a word played after this component is
// gone finds null and does nothing.
void Tutorial::Start() {
    Platform::Ref<Tutorial> self(this);
    if (LetterWheel* w = wheel.Get())
        wordPlayed_ = w->OnWordSelected().Connect([self](const std::string&) {
            if (Tutorial* t = self.Get()) t->OnWord();
        });
}

void Tutorial::OnDestroy() {
    wordPlayed_.Disconnect();
}

// Works out afresh which tip belongs on the screen now; Update compares the answer with showing_.
// It starts Drag and Typing itself but can only prolong Meaning, which OnWord starts.
Tutorial::Step Tutorial::Wanted() {
    const GameController* g = game.Get();
    const ScreenController* s = screens.Get();
    // A set input root counts as a reason to show nothing, so a tip under way is taken down and,
    // for Drag and Typing, built again once the root is cleared.
    if (!g || !s || !g->CurrentActiveLevel() || GetEngine()->InputRoot()) return Step::None;
    if (s->CurrentScreenId() != ScreenController::GameScreenId) return Step::None;
    const ActiveLevel& active = *g->CurrentActiveLevel();
    const int level = active.levelData->GameLevelNumber;
    // Replayed levels and the daily puzzle get no tips: with level 2 as the last completed, levels
    // 1 and 2 both stop here.
    if (g->IsDailyPuzzle(active) || g->LastCompletedLevelNumber() >= level) return Step::None;
    if (level == 1 && !Prefer(kDragKey)) return Step::Drag;
    if (level == 2 && !Prefer(kTypingKey)) return Step::Typing;
    // The meaning tip comes with a word found (OnWord) and stays its few seconds.
    if (showing_ == Step::Meaning && GetEngine()->Time().Time() - shownAt_ < kMeaningSeconds)
        return Step::Meaning;
    return Step::None;
}

void Tutorial::Update() {
    const Step wanted = Wanted();
    // Show only on a change: it rebuilds the elements and restarts shownAt_, so calling it every
    // frame would hold the hand at the start of its path and keep Meaning from timing out.
    if (wanted != showing_) Show(wanted);
    if (showing_ == Step::Drag) MoveHand();
    // The tip sits under the top bar, above the board: clear of the wheel and of the
    // buttons around it, which it must never cover.
    Element* tip = tip_.Get();
    // Placed again on every update, so the tip follows a resized screen. The rect's y grows
    // upwards, hence the subtraction from its top edge.
    if (const Element* screen = layer.Get(); tip && screen) {
        const Platform::Rect r = screen->GetRect();
        tip->SetPosition(Platform::Vec3(
            screen->LocalToWorld({r.x + r.width / 2, r.y + r.height - kTipBelowTop})));
    }
}

void Tutorial::OnWord() {
    // A word ends the tip on show and goes no further, so the same word cannot also bring up the
    // Meaning tip.
    if (showing_ == Step::Drag) return Done(Step::Drag);
    if (showing_ == Step::Typing) return Done(Step::Typing);
    const GameController* g = game.Get();
    if (!g || !g->CurrentActiveLevel() || Prefer(kMeaningKey)) return;
    const ActiveLevel& active = *g->CurrentActiveLevel();
    // A level without save data counts as having no words found.
    const std::size_t found = active.levelSaveData ? active.levelSaveData->foundWords.size() : 0;
    if (active.levelData->GameLevelNumber < 3 || found == 0) return;
    Show(Step::Meaning);
    // Shown is enough: it does not come back on a later start.
    GetEngine()->Prefs().SetInt(kMeaningKey, 1);
}

void Tutorial::Skip() {
    // Skipping retires all three tips, including those not yet shown.
    for (const char* key : {kDragKey, kTypingKey, kMeaningKey}) GetEngine()->Prefs().SetInt(key, 1);
    Show(Step::None);
}

void Tutorial::Done(Step step) {
    // Any step other than Drag or Typing falls through to the Meaning key, so None must not be
    // passed in.
    const char* key = step == Step::Drag     ? kDragKey
                      : step == Step::Typing ? kTypingKey
                                             : kMeaningKey;
    // The key is written before the tip goes; from then on Wanted no longer asks for this step.
    GetEngine()->Prefs().SetInt(key, 1);
    if (showing_ == step) Show(Step::None);
}

// Replaces whatever is on show: the old hand and tip are destroyed first, so there is at most one
// of each. With None it only clears.
void Tutorial::Show(Step step) {
    for (auto* ref : {&hand_, &tip_})
        if (Element* e = ref->Get()) e->Destroy();
    hand_ = nullptr;
    tip_ = nullptr;
    // Recorded even when there is no layer to draw on, so Update does not call again on every
    // frame.
    showing_ = step;
    shownAt_ = GetEngine()->Time().Time();
    Element* parent = layer.Get();
    if (step == Step::None || !parent) return;

    Element* tip = Child(*parent, kTip, {0, 0}, kTipSize);
    Picture(*tip, Platform::Sprites::Get("pill"), Color::Black().WithAlpha(0.55f));
    const char* text = step == Step::Drag     ? kDragTip
                       : step == Step::Typing ? kTypingTip
                                              : kMeaningTip;
    // Leaves room for the skip button: the text is 710 wide and shifted 75 left, so it ends at 280
    // from the centre, and the button starts at 290.
    tipText_ =
        Label(*Child(*tip, "text", {-kSkipSize.x / 2, 0}, kTipSize - Vec2{kSkipSize.x + 40, 10}),
              Tr(text), kTipFontSize, Color::White());
    tipText_->SetBestFit(true);
    Element* skip = Child(*tip, kSkip, {kTipSize.x / 2 - kSkipSize.x / 2 - 10, 0}, kSkipSize);
    Platform::Image* face =
        Picture(*skip, Platform::Sprites::Get("pill"), Color::White().WithAlpha(0.9f), true);
    Platform::Text* skipLabel =
        Label(*Stretched(*skip, "label", -8), Tr("Skip"), kTipFontSize - 4, Color::Hex(0x2B2250));
    ShrinkToFit(*skipLabel, (kTipFontSize - 4) * 2 / 3, kTipFontSize - 4);
    auto* button = skip->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    Platform::Ref<Tutorial> self(this);
    button->OnClick().Add([self] {
        if (Tutorial* t = self.Get()) t->Skip();
    });
    tip_ = tip;

    if (step != Step::Drag) return;
    // The hand: a pointing hand drawn from rounded shapes (outlines first, so the parts read
    // as one), its fingertip on the path, over the letters but taking no presses.
    Element* hand = Child(*parent, kHand, {0, 0}, kHandBox);
    Picture(*Child(*hand, "touch", kFingertip, {70, 70}), Platform::Sprites::Get("radial_glow"),
            Color::White().WithAlpha(0.7f));
    const struct {
        const char* name;
        Vec2 at, size;
        float radius;
    } parts[] = {{"finger", {-14, 40}, {34, 94}, 17},
                 {"thumb", {-50, -14}, {30, 60}, 15},
                 {"palm", {8, -30}, {100, 84}, 30}};
    // All dark shapes are added before any white one, so the white parts cover the outlines where
    // they overlap. The finger's dark shape is 40 by 100 with a radius of 20 behind a white one of
    // 34 by 94 with a radius of 17.
    for (const Color ink : {Color::Hex(0x2B2250), Color::White()}) {
        const float outline = ink == Color::White() ? 0.f : 6.f;
        for (const auto& part : parts)
            Picture(*Child(*hand, part.name, part.at, part.size + Vec2{outline, outline}),
                    Platform::Sprites::RoundedRect(part.radius + outline / 2), ink);
    }
    hand_ = hand;
    MoveHand();
}

void Tutorial::MoveHand() {
    Element* hand = hand_.Get();
    const GameController* g = game.Get();
    const LetterWheel* w = wheel.Get();
    if (!hand || !g || !w || !g->CurrentActiveLevel()) return;
    // The letters of the level's first word, in order, each letter used once.
    const std::string& word = g->CurrentActiveLevel()->levelData->Words().front().Word;
    // A local list, so entries can be nulled as they are used without touching the wheel. A word
    // with the same letter twice therefore visits two different tiles.
    std::vector<LetterUI*> letters = w->LetterUIs();
    std::vector<Vec2> path;
    for (char c : word) {
        const auto it = std::find_if(letters.begin(), letters.end(), [c](LetterUI* l) {
            return l && !l->Letter().empty() && l->Letter()[0] == c;
        });
        // A letter with no free tile is left out, and the path joins its neighbours directly.
        if (it == letters.end() || !*it) continue;
        path.push_back(WorldCentre(*(*it)->RectT()));
        *it = nullptr;
    }
    // Hidden rather than destroyed, so a later update can bring it back once letters are found.
    if (path.empty()) return hand->SetActive(false);
    hand->SetActive(true);
    // Along the path in the first three quarters of the loop, resting on the last letter after.
    const double loop = std::fmod(GetEngine()->Time().Time() - shownAt_, kHandLoopSeconds);
    // Measured in letters: with four letters, halfway through the moving part gives 1.5, so from
    // is 1, f is 0.5 and the fingertip is midway between the second and third.
    const double along =
        std::min(1.0, loop / (kHandLoopSeconds * 0.75)) * static_cast<double>(path.size() - 1);
    // Both indices are clamped to the last letter: at rest, from and to are equal and f is 0. A
    // path of one letter stays still in the same way.
    const std::size_t from = std::min(path.size() - 1, static_cast<std::size_t>(along));
    const std::size_t to = std::min(path.size() - 1, from + 1);
    const float f = static_cast<float>(along - static_cast<double>(from));
    const Vec2 at = path[from] + (path[to] - path[from]) * f;
    // Moves the hand's centre so that the fingertip, not the centre, meets the path. The world
    // length of one local unit along x serves as the scale for both axes: at a scale of 2 the
    // centre sits 28 right of the point and 172 below it.
    const Vec2 centre =
        at - kFingertip * (hand->LocalToWorld({1, 0}) - hand->LocalToWorld({0, 0})).x;
    hand->SetPosition({centre.x, centre.y, 0});
}

}  // namespace Lexora
