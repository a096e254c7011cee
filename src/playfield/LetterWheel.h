// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter wheel: the level's letters on a circle. The player presses on a letter and
// drags across others; the press picks the letter within `selectThreshold`, and every letter
// the drag then comes within the smaller `passThroughRadius` of joins the selection (once: there is
// no backtracking), lights up, sparkles and clicks, and the selection line joins the selected
// letters in order. On release the selected letters, in selection order, are raised as a candidate
// word. The wheel also shuffles its letters on request, with a short animation.
//
// On a desktop the player may also type: a letter key selects the next unselected letter
// of that character as if the pointer had reached it (case ignored), Enter submits as a
// release does and Escape drops the selection without raising a word. Typing is ignored
// once every word of the level is found: the level is over until the next Setup.
//
// A selection dropped without a word (Escape, the wheel hidden mid-drag, a new level while
// selecting) raises OnSelectedLettersUpdated with the empty text, so the banner empties.
//
// Coordinates (letter positions, the pointer, the line's points) are the wheel element's
// local coordinates; the wheel's pivot must be its centre, and the line's element must
// cover the wheel with the same pivot so that their coordinates coincide.

#include <memory>
#include <string>
#include <vector>

#include "content/LetterRules.h"
#include "foundation/ObjectPool.h"
#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Event.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"
#include "platform/Routine.h"
#include "playfield/PlayfieldSettings.h"

namespace Lexora {

class LetterUI;
class LevelSaveData;
class UILine;

class LetterWheel : public ElementComponent, public ILetterWheel {
public:
    enum class State { Idle = 0, Selecting = 1 };

    /// How long a shuffle moves the letters, seconds.
    static constexpr float ShuffleAnimDuration = 0.35f;
    /// Sparkles emitted where a letter joins the selection.
    static constexpr int SelectParticleCount = 10;

    // ---- scene settings ----
    /// The wheel's background disc (left as the scene made it).
    Platform::Ref<Platform::Image> circle;
    /// Glow around the wheel and a second highlight image; both take the pack colour.
    Platform::Ref<Platform::Image> glow;
    Platform::Ref<Platform::Image> alreadyFound;
    /// The wheel's own emitter; its start colour takes the pack colour.
    Platform::Ref<Platform::ParticleEmitter> particles;
    /// The selection line, a child graphic whose coordinates coincide with the wheel's.
    Platform::Ref<UILine> uiLine;
    /// Builds one letter element carrying a LetterUI.
    ObjectPool::Template letterUITemplate;
    /// Hit radius of the press in wheel units; also the distance the pointer must leave the
    /// last letter by before the line runs on to it.
    float selectThreshold = 0;
    /// Hit radius once a letter is held: a drag passing near a letter on its way to another
    /// must not pick it up. Zero uses the press radius.
    float passThroughRadius = 0;
    /// Whether the line has a last segment from the last selected letter to the pointer.
    bool lineFollowsFinger = false;
    Platform::Color normalTextColor = Platform::Color::Black();
    Platform::Color selectedTextColor = Platform::Color::White();
    /// The size table, searched in order.
    std::vector<ScaleInfo> scaleInfos;

    /// Takes the scene's choice of hit radius, line following and size table.
    void Configure(const WheelSettings& settings);

    // ---- ILetterWheel ----
    /// Creates the letter pool ("pool_container" under the wheel, 3 copies to start with).
    void Initialize() override;
    /// Lays out the level's letters: any selection dropped (the wheel starts idle, the line
    /// empty, a drag still held ends with the old level), back to the pool, tint with the
    /// pack colour, size from the table, new letters, then an immediate shuffle to place them.
    void Setup(const ActiveLevel& level) override;
    Platform::Event<const std::string&>& OnWordSelected() override { return onWordSelected; }
    Platform::Event<const std::string&>& OnSelectedLettersUpdated() override {
        return onSelectedLettersUpdated;
    }

    /// The shuffle button: an animated shuffle (ignored while selecting or shuffling).
    void Scramble();
    /// Plays the wheel's circle particle effect.
    void PlayCircleParticles();
    /// The selected letters joined in selection order ("" when none).
    std::string GetSelectedWord() const;
    /// The n positions on the circle: position 0 at the top, going on counter-clockwise,
    /// radius half the smaller side of the wheel.
    std::vector<Platform::Vec2> GetLetterPositions(int n) const;
    /// The first entry for the count, else the last entry, else null for an empty table.
    const ScaleInfo* GetScaleInfo(int letterCount) const;

    // ---- state, for the scene and tests ----
    std::vector<LetterUI*> LetterUIs() const;
    std::vector<LetterUI*> SelectedLetterUIs() const;
    /// The letter rules of the level on the wheel (English before the first level).
    const LetterRules& Rules() const { return *rules; }
    State GetState() const { return state; }
    bool IsAnimatingLetters() const { return isAnimatingLetters; }
    ObjectPool* LetterUIPool() const { return letterUIPool.get(); }

    // ---- input ----
    bool OnPointerDown(const Platform::PointerEvent& event) override;
    bool OnDrag(const Platform::PointerEvent& event) override;
    bool OnPointerUp(const Platform::PointerEvent& event) override;
    bool OnKey(const Platform::KeyEvent& event) override;

protected:
    /// Hiding the wheel ends a shuffle (its routine dies with the element) and a selection
    /// (the release would never arrive), so the wheel is usable when it shows again.
    void OnDisable() override;

private:
    void ResetLetterWheel();
    /// Selects the free wheel letters a typed character stands for; false, selecting
    /// nothing, when the wheel has not all of them free.
    bool SelectTypedLetters(char32_t character);
    void CreateLetters(const std::u32string& letters, Platform::Color packColor,
                       const ScaleInfo* entry);
    void Scramble(bool animate);
    std::vector<Platform::Vec2> PickRandomPositionsForLetters();
    Platform::Routine AnimateLettersToPositions(std::vector<Platform::Vec2> positions);
    // Puts the letters where a running shuffle was taking them and stops it.
    void FinishLetterAnimation();

    void UpdateDrag(Platform::Vec2 screenPosition);
    void UpdateSelectedLetters(Platform::Vec2 localPoint);
    void AddSelectedLetter(LetterUI* letter);
    std::vector<Platform::Vec2> GetSelectedLetterUIPositions() const;
    void UpdateLine();
    void UpdateLine(Platform::Vec2 pointerPoint);
    void ClearSelectedLetters();
    // Ends a selection that raises no word; tells the listeners the selection is empty.
    void DropSelection();
    /// Takes back the last letter typed or dragged (Backspace).
    void RemoveLastSelectedLetter();
    // Whether the level set up is still being played: not every one of its words is found.
    bool LevelInPlay() const;
    // The release: the selection ends, and a non-empty word is raised.
    void SubmitSelection();
    bool IsSelected(const LetterUI* letter) const;

    std::unique_ptr<ObjectPool> letterUIPool;
    std::vector<Platform::Ref<LetterUI>> letterUIs;
    std::vector<Platform::Ref<LetterUI>> selectedLetterUIs;
    State state = State::Idle;
    // A press on the wheel whose release has not come yet (a new level ends it early).
    bool pointerHeld = false;
    bool isAnimatingLetters = false;
    // The level set up: its words and its record, to tell when it is over.
    std::vector<std::string> levelWords;
    std::shared_ptr<LevelSaveData> levelRecord;
    const LetterRules* rules = &LetterRules::English();
    Platform::RoutineId shuffleRoutine = 0;
    std::vector<Platform::Vec2> shuffleTargets;
    Platform::Event<const std::string&> onWordSelected;
    Platform::Event<const std::string&> onSelectedLettersUpdated;
};

}  // namespace Lexora
