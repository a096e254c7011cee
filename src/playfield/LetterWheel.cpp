// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/LetterWheel.h"

#include <algorithm>
#include <cmath>

#include "audio_fx/CircleParticles.h"
#include "audio_fx/OverlayParticles.h"
#include "audio_fx/SoundManager.h"
#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "content/Utf8.h"
#include "game/LevelSaveData.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "playfield/LetterUI.h"
#include "playfield/UILine.h"
#include "ui/PackShade.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Ref;
using Platform::Vec2;

namespace {

// Turns pointer drags and typed keys into an ordered selection of wheel letters and raises it as a
// word. Initialize must run before Setup, which clears the old level, takes letters from the pool
// and places them with an unanimated shuffle. Pointer and keyboard both select through
// AddSelectedLetter; SubmitSelection then raises the word, while DropSelection abandons it. The
// selecting state and isAnimatingLetters keep the two activities apart: Scramble refuses while
// either is set, and moving letters cannot be selected.
constexpr float DegToRad = 3.14159265358979f / 180.f;

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

}  // namespace

// The radii apply from the next pointer event, but the wheel and its letters are sized in Setup,
// so a new size table shows only with the next level.
void LetterWheel::Configure(const WheelSettings& settings) {
    selectThreshold = settings.selectThreshold;
    passThroughRadius = settings.passThroughRadius;
    lineFollowsFinger = settings.lineFollowsFinger;
    scaleInfos = settings.scaleInfos;
}

// ---------------------------------------------------------------- set-up

void LetterWheel::Initialize() {
    Element* container = ObjectPool::CreatePoolContainer(RectT(), "pool_container");
    letterUIPool = std::make_unique<ObjectPool>(letterUITemplate, 3, container);
    letterUIs.clear();
    selectedLetterUIs.clear();
}

void LetterWheel::Setup(const ActiveLevel& level) {
    // Returning here leaves the previous level on the wheel untouched, because nothing has been
    // reset yet.
    if (!letterUIPool || !level.levelData) {
        if (auto* engine = GetEngine())
            engine->GetLog().Error(!letterUIPool ? "[LetterWheel] Setup called before Initialize"
                                                 : "[LetterWheel] Setup called without a level");
        return;
    }
    const std::u32string& letters = level.levelData->WheelLetters();
    const Color packColor = level.packInfo ? level.packInfo->color : Color::White();

    // Runs before the words, record and rules are replaced, so listeners told of a dropped
    // selection still find the wheel holding the old level's data.
    ResetLetterWheel();
    levelWords.clear();
    for (const WordData& word : level.levelData->Words()) levelWords.push_back(word.Word);
    levelRecord = level.levelSaveData;
    // A borrowed pointer, unlike the copied words: the rules object must stay alive for as long as
    // this level can receive typed letters.
    rules = &level.levelData->Rules();

    if (UILine* line = uiLine.Get()) line->SetColor(packColor);
    if (auto* emitter = particles.Get()) emitter->SetStartColor(packColor);
    if (auto* image = glow.Get()) image->SetColor(packColor);
    if (auto* image = alreadyFound.Get()) image->SetColor(packColor);

    const ScaleInfo* entry = GetScaleInfo(static_cast<int>(letters.size()));
    if (entry) {
        RectT()->SetSizeWithCurrentAnchors(0, entry->elementSize);
        RectT()->SetSizeWithCurrentAnchors(1, entry->elementSize);
    }
    CreateLetters(letters, PackShade::UnderWhite(packColor), entry);
    // Needs the idle state that the reset has just restored; otherwise Scramble would return early
    // and the new letters would not be placed on the circle.
    Scramble(false);
}

void LetterWheel::ResetLetterWheel() {
    // Finishing the shuffle walks letterUIs and dropping the selection restores letter colours, so
    // both must happen before the letters return to the pool and the lists are emptied.
    FinishLetterAnimation();
    DropSelection();
    letterUIPool->ReturnAllObjectsToPool();
    letterUIs.clear();
    selectedLetterUIs.clear();
    CircleParticles::ShowParticlesCircles();
}

const ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == letterCount) return &info;
    // With entries for 3, 4 and 5 letters in that order, a count of 7 gets the entry for 5.
    return scaleInfos.empty() ? nullptr : &scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::u32string& letters, Color packColor,
                                const ScaleInfo* entry) {
    const float letterScale = entry ? entry->letterScale : 1.f;
    for (const char32_t character : letters) {
        Element* copy = letterUIPool->GetObject(RectT());
        auto* letter = copy->GetComponent<LetterUI>();
        if (!letter) {
            if (auto* engine = GetEngine())
                engine->GetLog().Error("[LetterWheel] The letter template has no LetterUI");
            // The copy goes back to the pool and its character is skipped. Positions are later
            // counted from letterUIs, not from the string, so the circle has no gap.
            letterUIPool->ReturnObjectToPool(copy);
            continue;
        }
        // Centred anchors make each anchored position an offset from the middle of the wheel,
        // matching GetLetterPositions and the local pointer coordinates used for hit tests.
        copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        letter->SetLetter(Utf8::Encode(character));
        letter->SetTextColor(normalTextColor);
        letter->SetIndicatorColor(packColor);
        // A pooled copy keeps what it had; a new letter starts unselected.
        letter->ShowIndicator(false);
        copy->SetLocalScale({letterScale, letterScale, 1});
        letterUIs.emplace_back(letter);
    }
}

std::vector<Vec2> LetterWheel::GetLetterPositions(int n) const {
    const Platform::Rect rect = RectT()->GetRect();
    const float r = std::fmin(rect.width, rect.height) / 2;
    std::vector<Vec2> positions;
    for (int i = 0; i < n; ++i) {
        // With n = 4 and r = 100, i = 0 gives (0, 100) and i = 1 gives 90 degrees, so (-100, 0) on
        // the left. For n = 0 the loop never runs, so there is no division by zero.
        const float theta = 360.f * static_cast<float>(i) / static_cast<float>(n) * DegToRad;
        positions.push_back({-r * std::sin(theta), r * std::cos(theta)});
    }
    return positions;
}

// ---------------------------------------------------------------- shuffle

void LetterWheel::Scramble() {
    Scramble(true);
}

void LetterWheel::PlayCircleParticles() {
    CircleParticles::ShowParticlesCircles();
}

void LetterWheel::Scramble(bool animate) {
    if (state != State::Idle || isAnimatingLetters) return;
    std::vector<Vec2> positions = PickRandomPositionsForLetters();
    if (!animate) {
        for (std::size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i)
            if (LetterUI* letter = letterUIs[i].Get())
                letter->RectT()->SetAnchoredPosition(positions[i]);
        return;
    }
    shuffleRoutine = StartRoutine(AnimateLettersToPositions(std::move(positions)));
}

std::vector<Vec2> LetterWheel::PickRandomPositionsForLetters() {
    const int n = static_cast<int>(letterUIs.size());
    std::vector<Vec2> positions = GetLetterPositions(n);
    Platform::Engine* engine = GetEngine();
    // A single letter has no other slot to move to, and the later draw from 1 to n would have
    // nothing to choose from.
    if (n <= 1 || !engine) return positions;
    Platform::Random& rng = engine->Rng();
    // Ten swaps per letter, so 60 for six letters; when a equals b the swap changes nothing.
    for (int k = 0; k < 10 * n; ++k) {
        const int a = rng.Range(0, n);
        const int b = rng.Range(0, n);
        std::swap(positions[static_cast<std::size_t>(a)], positions[static_cast<std::size_t>(b)]);
    }
    // The first letter always moves, so a shuffle never looks like nothing happened.
    if (LetterUI* first = letterUIs[0].Get();
        first && Distance(positions[0], first->RectT()->AnchoredPosition()) < 1.f) {
        // Starting at 1 guarantees a different slot; drawing 0 would swap the position with itself
        // and leave the first letter in place.
        const int k = rng.Range(1, n);
        std::swap(positions[0], positions[static_cast<std::size_t>(k)]);
    }
    return positions;
}

// Takes the positions by value because the coroutine outlives the Scramble call that made them, so
// its frame must own them.
Platform::Routine LetterWheel::AnimateLettersToPositions(std::vector<Vec2> positions) {
    isAnimatingLetters = true;
    // Kept outside the coroutine so that FinishLetterAnimation can still put the letters at their
    // targets after stopping it.
    shuffleTargets = positions;
    for (std::size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
        LetterUI* letter = letterUIs[i].Get();
        if (!letter) continue;
        Element* rectT = letter->RectT();
        const Vec2 from = rectT->AnchoredPosition();
        UIAnimation* x = UIAnimation::PositionX(rectT, from.x, positions[i].x, ShuffleAnimDuration);
        x->style = UIAnimation::Style::EaseOut;
        x->Play();
        UIAnimation* y = UIAnimation::PositionY(rectT, from.y, positions[i].y, ShuffleAnimDuration);
        y->style = UIAnimation::Style::EaseOut;
        y->Play();
    }
    // Lasts as long as the movements started above, so selecting is allowed again only when the
    // letters are due at their targets.
    co_await Platform::WaitSeconds(ShuffleAnimDuration);
    isAnimatingLetters = false;
    shuffleRoutine = 0;
    shuffleTargets.clear();
}

void LetterWheel::FinishLetterAnimation() {
    if (!isAnimatingLetters) return;
    if (shuffleRoutine != 0) StopRoutine(shuffleRoutine);
    for (std::size_t i = 0; i < letterUIs.size() && i < shuffleTargets.size(); ++i) {
        LetterUI* letter = letterUIs[i].Get();
        if (!letter) continue;
        Element* rectT = letter->RectT();
        // Both axis animations are removed before the position is set, since one still running
        // would move the letter away from its target again.
        for (const auto type : {UIAnimation::Type::PositionX, UIAnimation::Type::PositionY})
            if (UIAnimation* animation = UIAnimation::GetAnimation(rectT, type);
                animation && !animation->IsDestroyed())
                animation->DestroyAnimation();
        rectT->SetAnchoredPosition(shuffleTargets[i]);
    }
    isAnimatingLetters = false;
    shuffleRoutine = 0;
    shuffleTargets.clear();
}

void LetterWheel::OnDisable() {
    FinishLetterAnimation();
    DropSelection();
}

void LetterWheel::DropSelection() {
    // Read before the clear empties the list; dropping an empty selection then stays silent
    // instead of raising a needless update.
    const bool hadLetters = !selectedLetterUIs.empty();
    state = State::Idle;
    pointerHeld = false;
    ClearSelectedLetters();
    if (hadLetters && onSelectedLettersUpdated.HasListeners()) onSelectedLettersUpdated.Invoke("");
}

bool LetterWheel::LevelInPlay() const {
    // Without a record or words there is nothing to check, so the level counts as in play. The
    // empty case matters because all_of is true for an empty range and would report a finished
    // level.
    if (!levelRecord || levelWords.empty()) return true;
    return !std::all_of(levelWords.begin(), levelWords.end(),
                        [this](const std::string& word) { return levelRecord->IsFound(word); });
}

// ---------------------------------------------------------------- selection

bool LetterWheel::OnPointerDown(const Platform::PointerEvent& event) {
    // Set even when the press hits no letter, so shuffling is blocked until release. Letters
    // already typed stay selected, and the press adds to them.
    state = State::Selecting;
    pointerHeld = true;
    UpdateDrag(event.position);
    return true;
}

bool LetterWheel::OnDrag(const Platform::PointerEvent& event) {
    // DropSelection clears pointerHeld, so the rest of an abandoned drag selects nothing and its
    // release raises no word.
    if (pointerHeld) UpdateDrag(event.position);
    return true;
}

bool LetterWheel::OnPointerUp(const Platform::PointerEvent&) {
    if (pointerHeld) SubmitSelection();
    return true;
}

void LetterWheel::SubmitSelection() {
    state = State::Idle;
    pointerHeld = false;
    const std::string word = GetSelectedWord();
    // Listeners run while the letters are still selected but the state is already Idle, so a
    // handler can read the selection or start a shuffle. The clear that follows raises no
    // selection update.
    if (onWordSelected.HasListeners() && !word.empty()) onWordSelected.Invoke(word);
    ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(Vec2 screenPosition) {
    if (isAnimatingLetters) return;
    // A screen overlay: world coordinates are screen pixels.
    const Vec2 localPoint = RectT()->WorldToLocal(screenPosition);
    UpdateSelectedLetters(localPoint);
    // Comes after the selection update because AddSelectedLetter redraws the line without the
    // pointer segment, and this call puts it back.
    if (lineFollowsFinger) UpdateLine(localPoint);
}

void LetterWheel::UpdateSelectedLetters(Vec2 localPoint) {
    // Chosen once per event, before any letter is added. With radii of 60 and 40, a press 50 units
    // from a letter selects it, while a drag passing at 50 does not.
    const float reach =
        selectedLetterUIs.empty() || passThroughRadius <= 0 ? selectThreshold : passThroughRadius;
    for (const Ref<LetterUI>& ref : letterUIs) {
        LetterUI* letter = ref.Get();
        if (!letter || IsSelected(letter)) continue;
        if (Distance(letter->RectT()->AnchoredPosition(), localPoint) <= reach)
            AddSelectedLetter(letter);
    }
}

bool LetterWheel::IsSelected(const LetterUI* letter) const {
    for (const Ref<LetterUI>& selected : selectedLetterUIs)
        if (selected.Get() == letter) return true;
    return false;
}

void LetterWheel::AddSelectedLetter(LetterUI* letter) {
    // Added first because UpdateLine and GetSelectedWord both read this list and must include the
    // new letter.
    selectedLetterUIs.emplace_back(letter);
    letter->SetTextColor(selectedTextColor);
    letter->ShowIndicator(true);
    OverlayParticles::ShowParticles(SelectParticleCount, letter->IndicatorWorldPosition());
    SoundManager::PlaySound("button");
    UpdateLine();
    if (onSelectedLettersUpdated.HasListeners()) onSelectedLettersUpdated.Invoke(GetSelectedWord());
}

std::string LetterWheel::GetSelectedWord() const {
    std::string word;
    for (const Ref<LetterUI>& ref : selectedLetterUIs)
        if (const LetterUI* letter = ref.Get()) word += letter->Letter();
    return word;
}

std::vector<Vec2> LetterWheel::GetSelectedLetterUIPositions() const {
    std::vector<Vec2> positions;
    for (const Ref<LetterUI>& ref : selectedLetterUIs)
        if (const LetterUI* letter = ref.Get())
            positions.push_back(letter->RectT()->AnchoredPosition());
    return positions;
}

void LetterWheel::UpdateLine() {
    if (UILine* line = uiLine.Get()) line->SetPoints(GetSelectedLetterUIPositions());
}

void LetterWheel::UpdateLine(Vec2 pointerPoint) {
    UILine* line = uiLine.Get();
    if (!line) return;
    std::vector<Vec2> points = GetSelectedLetterUIPositions();
    // With a threshold of 60, a pointer 45 units from the last letter adds no segment. The empty
    // check must come first, since back() is invalid on an empty vector.
    if (!points.empty() && Distance(pointerPoint, points.back()) > selectThreshold)
        points.push_back(pointerPoint);
    line->SetPoints(points);
}

void LetterWheel::ClearSelectedLetters() {
    for (const Ref<LetterUI>& ref : selectedLetterUIs) {
        if (LetterUI* letter = ref.Get()) {
            letter->SetTextColor(normalTextColor);
            letter->ShowIndicator(false);
        }
    }
    // Emptied only after the loop, as this list is what tells which letters need their normal look
    // back; the UpdateLine call then passes no points.
    selectedLetterUIs.clear();
    UpdateLine();
}

// ---------------------------------------------------------------- typing

bool LetterWheel::OnKey(const Platform::KeyEvent& event) {
    if (!Platform::Engine::IsInteractable(RectT())) return false;
    switch (event.key) {
        case Platform::Key::Character:
            // A shuffle or a finished level blocks only new letters; Enter, Escape and Backspace
            // depend on there being a selection.
            if (isAnimatingLetters || !LevelInPlay()) return false;
            return SelectTypedLetters(event.character);
        case Platform::Key::Enter:
            if (selectedLetterUIs.empty()) return false;
            SubmitSelection();
            return true;
        case Platform::Key::Escape:
            if (selectedLetterUIs.empty()) return false;
            DropSelection();
            return true;
        case Platform::Key::Backspace:
            // Refused during a press because the pointer may still be within reach of the removed
            // letter, and the next drag event would select it again.
            if (selectedLetterUIs.empty() || pointerHeld) return false;
            RemoveLastSelectedLetter();
            return true;
        default:
            return false;
    }
}

void LetterWheel::RemoveLastSelectedLetter() {
    // The caller must ensure the selection is not empty, as OnKey does, because back() and
    // pop_back() require an element.
    if (LetterUI* letter = selectedLetterUIs.back().Get()) {
        letter->SetTextColor(normalTextColor);
        letter->ShowIndicator(false);
    }
    selectedLetterUIs.pop_back();
    // Removing the last letter must also leave the selecting state, or Scramble would keep
    // refusing.
    if (selectedLetterUIs.empty()) state = State::Idle;
    UpdateLine();
    if (onSelectedLettersUpdated.HasListeners()) onSelectedLettersUpdated.Invoke(GetSelectedWord());
}

// Gathers every match first and highlights only when all are found, so a failure has nothing to
// undo. If a key becomes SS, a wheel with S, S and T selects both S letters, while one with a
// single free S selects none.
bool LetterWheel::SelectTypedLetters(char32_t character) {
    // A key stands for the wheel letters the level's rules make of it, whatever its case:
    // é is E on a Spanish wheel, ß is S and S on a German one. It selects all or none.
    std::vector<LetterUI*> picked;
    const std::u32string wanted = Utf8::Decode(rules->MatchKey(Utf8::Encode(character)));
    if (wanted.empty()) return false;
    for (const char32_t c : wanted) {
        LetterUI* match = nullptr;
        for (const Ref<LetterUI>& ref : letterUIs) {
            LetterUI* letter = ref.Get();
            // Letters in picked are not yet in the selection, so they need their own check;
            // without it both halves of SS would match the same letter.
            if (!letter || IsSelected(letter) ||
                std::find(picked.begin(), picked.end(), letter) != picked.end() ||
                rules->MatchKey(letter->Letter()) != Utf8::Encode(c))
                continue;
            match = letter;
            break;
        }
        if (!match) return false;
        picked.push_back(match);
    }
    // Set only once every match is found, so a key that fails leaves an idle wheel free to
    // shuffle.
    state = State::Selecting;
    for (LetterUI* letter : picked) AddSelectedLetter(letter);
    return true;
}

// References that no longer resolve are left out, so an index here need not match the same index
// in letterUIs.
std::vector<LetterUI*> LetterWheel::LetterUIs() const {
    std::vector<LetterUI*> out;
    for (const auto& ref : letterUIs)
        if (LetterUI* letter = ref.Get()) out.push_back(letter);
    return out;
}

std::vector<LetterUI*> LetterWheel::SelectedLetterUIs() const {
    std::vector<LetterUI*> out;
    for (const auto& ref : selectedLetterUIs)
        if (LetterUI* letter = ref.Get()) out.push_back(letter);
    return out;
}

}  // namespace Lexora
