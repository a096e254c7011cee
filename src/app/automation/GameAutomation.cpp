// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/automation/GameAutomation.h"

#include <cmath>

#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "content/LevelData.h"
#include "content/Utf8.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "playfield/LetterUI.h"
#include "playfield/LetterWheel.h"
#include "playfield/WordBoardCell.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "services/attribution/ConsentPrompt.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using Platform::Element;
using Platform::Vec2;
namespace Names = GameSceneNames;

namespace {

// Plays the game through a headless app: it finds elements by name, sends pointer and key input to
// the engine, steps frames and reads the result back as plain state. Press and Spell first check
// that a player could do the same, and refuse with a reason when the target is hidden, disabled or
// covered; Select and TapCell call the game directly and skip the covering test. Input is followed
// by at least one frame so the game can react before the state is read. Found elements and
// controllers are cached in Refs and looked up again once they are gone.
Vec2 CentreOf(const Element& element) {
    return element.LocalToWorld(element.GetRect().center());
}

// The root counts as within itself. A null on either side gives false, so a hit test that found
// nothing never passes for a hit on the target.
bool Within(const Element* element, const Element* root) {
    return element && root && (element == root || element->IsDescendantOf(root));
}

/// A readable name for what took a press: the element hit and the named part above it.
std::string Describe(const Element* element) {
    if (!element) return "nothing";
    std::string out = element->Name();
    if (const Element* parent = element->Parent()) out += " (in " + parent->Name() + ")";
    return out;
}

/// Active and not faded out: a screen that swiped away stays active but fully transparent.
bool Shown(const Element* element) {
    return element && element->ActiveInHierarchy() && Platform::Engine::GroupAlpha(element) > 0;
}

// Writes one character per cell so that columns stay aligned: a row of no cell, a hidden cell and
// a shown A becomes "._A". The two marker values have to be tested before the letter is encoded,
// as they are not letters.
std::string CharacterGridRow(const std::vector<char32_t>& row) {
    std::string out;
    for (const char32_t c : row) {
        if (c == LevelSaveData::kNoCell)
            out += '.';
        else if (c == LevelSaveData::kHiddenCell)
            out += '_';
        else
            Utf8::Append(out, c);
    }
    return out;
}

}  // namespace

GameAutomation::GameAutomation(Platform::Headless::HeadlessApp& app) : app_(app) {}

Platform::Engine& GameAutomation::Eng() {
    return app_.GetEngine();
}

// ---- time ----

void GameAutomation::Frames(int n) {
    // Each round moves the clock, then runs the hook, then steps the app, so the hook and the step
    // both see the new time. A count of zero or less does nothing.
    for (int i = 0; i < n; ++i) {
        if (clockFollows_) {
            // The clock takes whole milliseconds, so the fraction is carried over instead of lost.
            // At 60 frames a second, the first frame adds 16.667, advances 16 and keeps 0.667; the
            // second reaches 17.333 and advances 17. Dropping the fraction would make the clock
            // lag by 40 ms each second.
            clockRemainder_ += app_.FrameTime() * 1000.0;
            const double whole = std::floor(clockRemainder_);
            clockRemainder_ -= whole;
            Eng().Clock().Advance(static_cast<std::int64_t>(whole));
        }
        if (beforeFrame_) beforeFrame_();
        app_.Step(1);
    }
}

// Rounds to the nearest frame, because a quotient such as 5.9999 would otherwise lose a frame. At
// 60 frames a second, 0.5 seconds is 30 frames, and anything under half a frame runs none.
void GameAutomation::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / app_.FrameTime())));
}

// From this call on, Frames moves the wall clock along with the frames. The remainder is cleared
// so that a fraction left from an earlier setting cannot shift the new time.
void GameAutomation::SetWallClock(std::int64_t utcMillis) {
    Eng().Clock().SetFixed(utcMillis);
    clockFollows_ = true;
    clockRemainder_ = 0;
}

// ---- finding ----

Element* GameAutomation::FindUnder(Element* parent, const std::string& name) {
    return parent ? parent->FindInSubtree(name) : nullptr;
}

// Stricter than Shown: an element scaled to zero on either axis is active and opaque but covers no
// area, so it counts as not visible.
bool GameAutomation::Visible(const Element* element) {
    if (!Shown(element)) return false;
    const Platform::Vec2 scale = element->LossyScale();
    return scale.x != 0 && scale.y != 0;
}

Element* GameAutomation::Find(const std::string& name) {
    // The same names are looked up after every command: keep what was found while it lives
    // and still answers to the name.
    auto it = found_.find(name);
    // An entry is used only if its element still exists, has kept its name and is not about to be
    // destroyed. Otherwise the search below runs, so a rebuilt element replaces the old one.
    if (it != found_.end()) {
        if (Element* e = it->second.Get(); e && e->Name() == name && !e->IsDestroyRequested())
            return e;
    }
    // The canvas wins when both trees hold the name. The persistent root is needed for things
    // built outside the scene, such as the house adverts.
    Element* e = Eng().Canvas().FindInSubtree(name);
    if (!e) e = Eng().PersistentRoot().FindInSubtree(name);
    // A failed search removes the stale entry and is not remembered, so an element created later
    // is found by the next call.
    if (e)
        found_[name] = e;
    else
        found_.erase(name);
    return e;
}

// Looks at activity alone: an element faded out to full transparency is still active here, though
// Visible rejects it.
bool GameAutomation::Active(const std::string& name) {
    const Element* e = Find(name);
    return e && e->ActiveInHierarchy();
}

// An empty optional means the element, the child or its text component is missing, which callers
// can tell apart from a text that is empty. The component must be on the element itself; its
// descendants are reached only by naming the child.
std::optional<std::string> GameAutomation::TextOf(const std::string& name,
                                                  const std::string& child) {
    Element* e = Find(name);
    if (e && !child.empty()) e = e->FindInSubtree(child);
    const Platform::Text* text = e ? e->GetComponent<Platform::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->GetText();
}

// Searches only when the Ref has no live object, so a component replaced by a scene load is picked
// up on the next call. The result can be null, and then each call searches again.
template <typename T>
T* GameAutomation::Cached(Platform::Ref<T>& ref) {
    if (T* live = ref.Get()) return live;
    ref = Eng().FindComponent<T>(true);
    return ref.Get();
}

GameController* GameAutomation::Game() {
    return Cached(game_);
}

ScreenController* GameAutomation::Screens() {
    return Cached(screens_);
}

PopupController* GameAutomation::Popups() {
    return Cached(popups_);
}

// Goes by the element's name instead of searching for the component type, so the wheel is the one
// on the named element. A wheel that is missing now is looked for again next time.
LetterWheel* GameAutomation::Wheel() {
    if (LetterWheel* live = wheel_.Get()) return live;
    Element* e = Find(Names::kWheel);
    wheel_ = e ? e->GetComponent<LetterWheel>() : nullptr;
    return wheel_.Get();
}

// ---- actions ----

ActionResult GameAutomation::Press(const std::string& name) {
    Element* element = Find(name);
    if (!element) return ActionResult::Refused("there is no " + name + " in the scene");
    return Press(element, name);
}

// The checks run from missing to covered, so the reason given is the first obstacle met. Done
// means that the tap was delivered, not that the game acted on it.
ActionResult GameAutomation::Press(Element* element, const std::string& label) {
    if (!element) return ActionResult::Refused("there is no " + label + " in the scene");
    if (!Shown(element)) return ActionResult::Refused(label + " is hidden");
    Platform::Button* button = element->GetComponent<Platform::Button>();
    // The name may belong to a container, so a button further down is accepted. The later checks
    // and the tap then use that button's own element.
    if (!button) button = element->GetComponentInChildren<Platform::Button>();
    if (!button) return ActionResult::Refused(label + " is not a button");
    // Both tests are needed: the first asks the button itself, the second asks the engine about
    // the button's element.
    if (!button->IsInteractable() || !Platform::Engine::IsInteractable(button->GetElement()))
        return ActionResult::Refused(label + " is not interactable");
    // The hit test uses the very point that will be tapped. A hit on a part of the button, such as
    // its label, is fine, while a popup lying over it gives a refusal that names what was hit.
    const Vec2 at = CentreOf(*button->GetElement());
    const Platform::Graphic* hit = Eng().HitTest(at);
    const Element* hitElement = hit ? hit->GetElement() : nullptr;
    if (!Within(hitElement, button->GetElement()))
        return ActionResult::Refused(label + " is covered by " + Describe(hitElement));
    TapAt(at);
    return ActionResult::Done();
}

// Press and release arrive with no frame between them, and the frame after them lets the game
// respond before the caller reads anything.
void GameAutomation::TapAt(Vec2 at) {
    Eng().PointerDown(0, at);
    Eng().PointerUp(0, at);
    Frames(1);
}

// Taps without the checks of Press, so whatever lies on top at that point receives the tap.
void GameAutomation::TapElement(Element* element) {
    if (element) TapAt(CentreOf(*element));
}

// All points are sent before the one frame that follows, and nothing checks what lies under them.
// A single point amounts to a tap, and an empty list sends nothing and runs no frame.
void GameAutomation::Drag(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Platform::Engine& engine = Eng();
    engine.PointerDown(0, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) engine.PointerMove(0, points[i]);
    engine.PointerUp(0, points.back());
    Frames(1);
}

std::vector<Vec2> GameAutomation::ScreenPoints(const std::vector<LetterUI*>& letters) {
    std::vector<Vec2> points;
    for (const LetterUI* letter : letters) points.push_back(letter->RectT()->Position().XY());
    return points;
}

// Picks a separate wheel tile for each letter, in spelling order, and gives no result if a single
// letter cannot be matched. The reason is written only when the caller passes a string for it.
std::optional<std::vector<LetterUI*>> GameAutomation::LettersFor(const std::string& word,
                                                                 std::string* why) {
    LetterWheel* wheel = Wheel();
    if (!wheel) {
        if (why) *why = "there is no letter wheel";
        return std::nullopt;
    }
    // A copy of the wheel's list, so that crossing out used tiles below leaves the wheel itself
    // untouched.
    std::vector<LetterUI*> free = wheel->LetterUIs();
    std::vector<LetterUI*> out;
    // The word's letters by the level's rules: a Spanish TAMBIÉN is spelled TAMBIEN.
    const LetterRules& rules = wheel->Rules();
    for (const char32_t c : rules.Letters(word)) {
        // Both sides are compared as keys, the word's letter case-folded and the tile's run
        // through the same rules, so the case of the requested word does not matter.
        const std::string wanted = Utf8::Encode(Utf8::FoldCase(c));
        LetterUI* match = nullptr;
        for (LetterUI*& letter : free) {
            if (letter && rules.MatchKey(letter->Letter()) == wanted) {
                match = letter;
                // A used tile is crossed out so it cannot serve twice: LEVEL needs two L tiles and
                // two E tiles, and with a single E the second one fails.
                letter = nullptr;
                break;
            }
        }
        if (!match) {
            if (why) *why = "the wheel has no free letter " + Utf8::Encode(c) + " for " + word;
            return std::nullopt;
        }
        out.push_back(match);
    }
    // A word without any usable letters is refused here, which lets Spell take the first point
    // without checking for an empty list.
    if (out.empty() && why) *why = "nothing to spell";
    if (out.empty()) return std::nullopt;
    return out;
}

ActionResult GameAutomation::Spell(const std::string& word) {
    LetterWheel* wheel = Wheel();
    if (!wheel || !Shown(wheel->GetElement()))
        return ActionResult::Refused("the letter wheel is not shown");
    if (!Platform::Engine::IsInteractable(wheel->GetElement()))
        return ActionResult::Refused("the letter wheel is not interactable");
    // The points are read from the tiles' current positions, so a drag planned while the tiles
    // move could miss them.
    if (wheel->IsAnimatingLetters())
        return ActionResult::Refused("the letter wheel is shuffling its letters");
    std::string why;
    const auto letters = LettersFor(word, &why);
    if (!letters) return ActionResult::Refused(why);
    const std::vector<Vec2> points = ScreenPoints(*letters);
    // Tests the start of the drag only, as that is where the press lands.
    const Platform::Graphic* hit = Eng().HitTest(points.front());
    const Element* hitElement = hit ? hit->GetElement() : nullptr;
    if (!Within(hitElement, wheel->GetElement()))
        return ActionResult::Refused("the letter wheel is covered by " + Describe(hitElement));

    Platform::Engine& engine = Eng();
    // Sends the same events as Drag, but written out here because the selection has to be read
    // between the last move and the release.
    engine.PointerDown(0, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) engine.PointerMove(0, points[i]);
    // What the drag picked, read before the release judges it.
    std::string picked;
    for (LetterUI* letter : wheel->SelectedLetterUIs()) picked += letter->Letter();
    std::string intended;
    for (LetterUI* letter : *letters) intended += letter->Letter();
    engine.PointerUp(0, points.back());
    Frames(1);
    // Compares letters, not tiles, so two tiles with the same letter may stand in for each other.
    // By this point the release has already happened, so a refusal here, unlike the earlier ones,
    // does not mean that the game was left untouched.
    if (picked != intended)
        return ActionResult::Refused("the drag selected \"" + picked + "\" instead of \"" +
                                     intended + "\"");
    return ActionResult::Done();
}

// Raises the wheel's word event directly, so the text need not be spellable on the wheel, and a
// hidden or covered wheel does not matter. It reports Done even when nobody listens.
ActionResult GameAutomation::Select(const std::string& text) {
    LetterWheel* wheel = Wheel();
    if (!wheel) return ActionResult::Refused("there is no letter wheel");
    if (wheel->OnWordSelected().HasListeners()) wheel->OnWordSelected().Invoke(text);
    Frames(1);
    return ActionResult::Done();
}

// The two numbers depend on the level type: on a grid they are row and column, otherwise the index
// of the word in the level's list and the index of the letter in that word. Both count from 0.
WordBoardCell* GameAutomation::CellAt(int row, int col, std::string* why) {
    const auto fail = [why](std::string text) -> WordBoardCell* {
        if (why) *why = std::move(text);
        return nullptr;
    };
    const GameController* game = Game();
    if (!game || !game->CurrentActiveLevel() || !game->CurrentActiveLevel()->levelData)
        return fail("no level is being played");
    const LevelData& level = *game->CurrentActiveLevel()->levelData;
    const std::string at = std::to_string(row) + " " + std::to_string(col);
    if (level.LevelType() == LevelData::Grid) {
        Element* e = Find(Names::kGridBoard);
        WordBoardGrid* grid = e ? e->GetComponent<WordBoardGrid>() : nullptr;
        if (!grid) return fail("there is no grid board");
        // The cast turns a negative number into a huge one, so -1 fails the same upper-bound test
        // as a row that is too large. The row is tested first, because the column test indexes
        // with it.
        const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
        if (r >= grid->wordBoardCells.size() || c >= grid->wordBoardCells[r].size())
            return fail("the grid has no row and column " + at);
        if (!grid->wordBoardCells[r][c]) return fail("the grid has no cell at " + at);
        return grid->wordBoardCells[r][c];
    }
    Element* e = Find(Names::kListBoard);
    WordBoardList* list = e ? e->GetComponent<WordBoardList>() : nullptr;
    if (!list) return fail("there is no list board");
    const auto& words = level.Words();
    if (static_cast<std::size_t>(row) >= words.size())
        return fail("the level has no word " + std::to_string(row));
    // The board keeps its cells by the word's text, so the index is first turned into the word.
    // The chain of tests stops at the first failure, so a missing word or a short row is never
    // dereferenced.
    const auto it = list->wordBoardCells.find(words[static_cast<std::size_t>(row)].Word);
    if (it == list->wordBoardCells.end() || static_cast<std::size_t>(col) >= it->second.size() ||
        !it->second[static_cast<std::size_t>(col)])
        return fail("the list has no letter " + at);
    return it->second[static_cast<std::size_t>(col)];
}

// Calls the cell's click handler directly after checking that it is shown. There is no hit test as
// in Press, so an element lying over the cell does not stop it.
ActionResult GameAutomation::TapCell(int row, int col) {
    std::string why;
    WordBoardCell* cell = CellAt(row, col, &why);
    if (!cell) return ActionResult::Refused(why);
    if (!Shown(cell->GetElement())) return ActionResult::Refused("the board is not shown");
    cell->OnClick();
    Frames(1);
    return ActionResult::Done();
}

// Names must match exactly, including case, and an unknown one is refused before any event is
// sent. Ordinary letters go through Type.
ActionResult GameAutomation::Key(const std::string& name) {
    Platform::KeyEvent event;
    if (name == "Enter")
        event.key = Platform::Key::Enter;
    else if (name == "Escape")
        event.key = Platform::Key::Escape;
    else if (name == "Backspace")
        event.key = Platform::Key::Backspace;
    else if (name == "Tab")
        event.key = Platform::Key::Tab;
    else if (name == "Shift+Tab")
        event = {Platform::Key::Tab, 0, true};
    else if (name == "Left")
        event.key = Platform::Key::Left;
    else if (name == "Right")
        event.key = Platform::Key::Right;
    else if (name == "Up")
        event.key = Platform::Key::Up;
    else if (name == "Down")
        event.key = Platform::Key::Down;
    else if (name == "Space")
        event = {Platform::Key::Character, U' '};
    else if (name == "F1")
        event.key = Platform::Key::Help;
    else if (name == "F11") {
        // The window's own key (fullscreen): without a window it changes nothing.
        Frames(1);
        return ActionResult::Done();
    } else {
        return ActionResult::Refused("unknown key \"" + name + "\"");
    }
    Eng().KeyPress(event);
    Frames(1);
    return ActionResult::Done();
}

// Sends one key press per code point, not per byte, so an accented letter stored as one code point
// is one press. Each gets its own frame, so the game handles them in order; an empty text runs no
// frame at all.
ActionResult GameAutomation::Type(const std::string& text) {
    for (const char32_t c : Utf8::Decode(text)) {
        Eng().KeyPress({Platform::Key::Character, c});
        Frames(1);
    }
    return ActionResult::Done();
}

// ---- reading ----

std::string GameAutomation::CurrentScreenId() {
    const ScreenController* screens = Screens();
    return screens ? screens->CurrentScreenId() : std::string();
}

std::optional<std::string> GameAutomation::TopPopupId() {
    const PopupController* popups = Popups();
    return popups ? popups->TopPopupId() : std::nullopt;
}

// Goes from the id to the popup to its element, and gives null as soon as one of them is missing.
Element* GameAutomation::TopPopupElement() {
    const PopupController* popups = Popups();
    const auto id = popups ? popups->TopPopupId() : std::nullopt;
    const Popup* popup = id ? popups->GetPopup(*id) : nullptr;
    return popup ? popup->GetElement() : nullptr;
}

// The text on the counter, not the balance; ReadState reports both, so the two can be compared. A
// missing counter gives an empty string.
std::string GameAutomation::CoinsText() {
    return TextOf(Names::kCoinCounter, "amount").value_or("");
}

// A prompt that has been told to go may still be found by name, so a pending destruction counts as
// not shown.
bool GameAutomation::ConsentPromptShown() {
    const Element* prompt = Find(ConsentPromptNames::kRoot);
    return prompt && prompt->ActiveInHierarchy() && !prompt->IsDestroyRequested();
}

HouseAdCardView* GameAutomation::ShowingAdvert() {
    Element* root = Find(HouseAdNames::kRoot);
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    return root->GetComponent<HouseAdCardView>();
}

namespace {
const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::AppOpen:
            return "app_open";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "interstitial";
}
}  // namespace

// Fills the state in stages and returns at the first missing piece, leaving the remaining fields
// at their defaults. Scene, screen, popup, prompt and advert come first because they can be read
// without a game controller.
Console::GameState GameAutomation::ReadState() {
    Console::GameState state;
    state.scene = Eng().CurrentSceneName();
    state.currentScreenId = CurrentScreenId();
    state.coinsText = CoinsText();
    state.popup = TopPopupId();
    if (ConsentPromptShown()) state.prompt = "consent";
    if (const HouseAdCardView* card = ShowingAdvert()) state.ad = AdKindName(card->card.kind);
    const GameController* game = Game();
    if (!game) return state;
    state.coins = game->Coins();
    state.gamePoints = game->GamePoints();
    state.lastCompletedLevelNumber = game->LastCompletedLevelNumber();
    state.numLevelsTillAdShows = game->NumLevelsTillAdShows();
    state.playerSelectingHint = game->PlayerSelectingHint();
    state.dictionaryLoaded = game->HasExtraWords();
    const auto& active = game->CurrentActiveLevel();
    if (!active || !active->levelData) return state;
    const LevelData& data = *active->levelData;
    Console::LevelState level;
    level.gameLevelNumber = data.GameLevelNumber;
    level.id = data.Id();
    level.levelType = data.LevelType() == LevelData::List ? 1 : 0;
    level.letters = data.Letters();
    // The save record may be absent; the level is then reported with its data but without any
    // progress.
    if (const LevelSaveData* record = active->levelSaveData.get()) {
        level.foundWords = record->foundWords;
        level.extraWords = record->extraWords;
        for (const auto& [word, flags] : record->hintIndicesUsed) {
            // Words whose flags are all false are left out. Those kept carry the full list, so
            // false, true, false still shows that the hint was on the second letter.
            bool any = false;
            for (const bool f : flags) any = any || f;
            if (any) level.hintIndicesUsed.emplace_back(word, flags);
        }
        for (const auto& row : record->characterGrid)
            level.characterGrid.push_back(CharacterGridRow(row));
    }
    // Set last, so a state without a level being played has no current level rather than a
    // half-filled one.
    state.currentLevel = std::move(level);
    return state;
}

}  // namespace Lexora
