// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the game scene the way a player does, for the console and the end-to-end tests:
// finds elements by name, presses buttons with a real pointer tap at their centre, spells
// words with a real pointer drag across the wheel, taps board cells through the handler the
// cells call, sends keys, steps frames and reads the state a player (or a bot) would read
// off the screen.
//
// Every action that a player could not do right now (a hidden button, one that is not
// interactable or is covered by something else, a word the wheel has no letters for, a
// board cell that does not exist) does nothing and answers with an error that says why.
// Actions run one frame after their input, so what the input caused is visible at once.
//
// The wall clock can be made to follow the frames: each frame then moves it by one frame
// time, so anything timed by the wall clock (the level-complete count-up, the daily gift's
// day) runs exactly as game time does and never depends on how fast the machine is.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/console/ConsoleState.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
class Element;
class Engine;
namespace Headless {
class HeadlessApp;
}
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;
class HouseAdCardView;
class LetterWheel;
class LetterUI;
class PopupController;
class ScreenController;
class WordBoardCell;

/// What an action did: ok, or why nothing happened.
struct ActionResult {
    bool ok = true;
    std::string error;

    static ActionResult Done() { return {}; }
    static ActionResult Refused(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

class GameAutomation {
public:
    explicit GameAutomation(Platform::Headless::HeadlessApp& app);

    Platform::Engine& Eng();
    Platform::Headless::HeadlessApp& App() { return app_; }

    // ---- time ----
    /// Runs n frames of the app's fixed frame time (moving the wall clock when it follows).
    void Frames(int n);
    /// Runs the frames that make up the given game seconds (rounded to whole frames).
    void Seconds(double seconds);
    /// Fixes the wall clock at a UTC time; from then on every frame moves it on.
    void SetWallClock(std::int64_t utcMillis);
    bool WallClockFollowsFrames() const { return clockFollows_; }
    /// Called before every frame (the session waits for the services' threads there).
    void SetBeforeFrame(std::function<void()> call) { beforeFrame_ = std::move(call); }

    // ---- finding ----
    /// The first element of that name in the scene, else in the persistent tree, else null.
    Platform::Element* Find(const std::string& name);
    /// The first element of that name under the parent (the parent included), or null.
    static Platform::Element* FindUnder(Platform::Element* parent, const std::string& name);
    /// Whether a player can see the element: active, not faded out, not scaled to nothing.
    static bool Visible(const Platform::Element* element);
    /// Whether the named element exists and is active in the hierarchy.
    bool Active(const std::string& name);
    /// The text of the named element's Text (or of its named descendant); none when there
    /// is no such text.
    std::optional<std::string> TextOf(const std::string& name, const std::string& child = {});

    GameController* Game();
    ScreenController* Screens();
    PopupController* Popups();
    LetterWheel* Wheel();

    // ---- actions ----
    /// Presses the button on the named element (or the first one under it): refused when
    /// there is none, when it is hidden, not interactable, or when something else lies
    /// over its centre (a popup, the consent prompt).
    ActionResult Press(const std::string& name);
    ActionResult Press(Platform::Element* element, const std::string& label);
    /// A press and a release at a screen point, then a frame; nothing is checked.
    void TapAt(Platform::Vec2 screenPoint);
    /// A press and a release in the middle of the element, then a frame; nothing is checked.
    void TapElement(Platform::Element* element);
    /// A press at the first point, a move to each next one, a release at the last, then a
    /// frame; nothing is checked (a test may drag where a player's finger would be refused).
    void Drag(const std::vector<Platform::Vec2>& points);
    /// Where the letters are on screen, in order.
    static std::vector<Platform::Vec2> ScreenPoints(const std::vector<LetterUI*>& letters);
    /// The wheel letters spelling the word, each used once: for every character the first
    /// letter not taken yet whose letter folds to the same case. None (with the reason) when
    /// a character has no free letter.
    std::optional<std::vector<LetterUI*>> LettersFor(const std::string& word, std::string* why);
    /// A pointer drag across the wheel: press on the letter of the first character, move
    /// onto the letter of each next one, release on the last; then a frame. Refused, with
    /// nothing pressed, when a character has no free letter or the wheel cannot be reached.
    ActionResult Spell(const std::string& word);
    /// Raises the wheel's word-selected event with the text as it is; then a frame.
    ActionResult Select(const std::string& text);
    /// A tap on the board cell through the handler the cells call: on a grid level row and
    /// column of the grid, on a list level word and letter index; then a frame.
    ActionResult TapCell(int row, int col);
    /// The board cell a tap would reach, or null with the reason.
    WordBoardCell* CellAt(int row, int col, std::string* why);
    /// A key press ("Enter", "Escape", "Backspace", "F11"), then a frame.
    ActionResult Key(const std::string& name);
    /// Each character of the UTF-8 text as a typed character, one frame after each.
    ActionResult Type(const std::string& text);

    // ---- reading ----
    /// The id of the screen shown now ("" while there is none).
    std::string CurrentScreenId();
    /// The id of the popup shown last that is still showing, or none.
    std::optional<std::string> TopPopupId();
    /// The showing popup's element, or null.
    Platform::Element* TopPopupElement();
    /// The coin counter's text ("" when there is none).
    std::string CoinsText();
    /// Whether the tracking-consent prompt is up.
    bool ConsentPromptShown();
    /// The house-ad card on screen, or null.
    HouseAdCardView* ShowingAdvert();
    /// Everything the console reports.
    Console::GameState ReadState();

private:
    template <typename T>
    T* Cached(Platform::Ref<T>& ref);

    Platform::Headless::HeadlessApp& app_;
    std::function<void()> beforeFrame_;
    bool clockFollows_ = false;
    double clockRemainder_ = 0;  // milliseconds not yet added to the wall clock
    std::map<std::string, Platform::Ref<Platform::Element>> found_;
    Platform::Ref<GameController> game_;
    Platform::Ref<ScreenController> screens_;
    Platform::Ref<PopupController> popups_;
    Platform::Ref<LetterWheel> wheel_;
};

}  // namespace Lexora
