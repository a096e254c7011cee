// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game screen's behaviour around the play field: when a level starts it re-colours the
// screen and the popups in the pack's colour, it plays the flair text over the board when the
// word that finishes the level is found, and it opens the cell-choice overlay with its
// animation when the target hint's choice begins (the menus show and hide the overlay).
//
// While a popup is up, the keyboard belongs to it: Enter answers it (the level-complete
// popup plays the next level) and nothing reaches the wheel (the component sits above the
// wheel in the tree, so it hears keys first; Escape goes to the screen controller before).

#include <string>
#include <vector>

#include "app/GameScreenSettings.h"
#include "app/Theme.h"
#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
class Animator;
class Element;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;
class LetterWheel;
class PopupController;
class WordBoardGrid;
class WordBoardList;

class GameScreen : public Platform::Component {
public:
    static constexpr const char* kOverlayOpenState = "HintSelectOverlayOpen";
    /// The flair text's animator state, played over the finished board.
    static constexpr const char* kFlairState = "FlairText";

    // ---- design-time ----
    GameScreenSettings settings;
    Platform::Ref<GameController> game;
    Platform::Ref<PopupController> popups;
    /// The popup layer's element: its popups take the pack's colour with the screen.
    Platform::Ref<Platform::Element> popupLayer;
    /// The praise over the finished board and the soft shadow spelling the same word.
    NeighbourRef<IFlairTextAnimator> flair;
    Platform::Ref<Platform::Text> flairText;
    Platform::Ref<Platform::Text> flairShadow;
    Platform::Ref<WordBoardGrid> grid;
    Platform::Ref<WordBoardList> list;
    Platform::Ref<LetterWheel> wheel;
    Platform::Ref<Platform::Image> backgroundGlow;
    Platform::Ref<Platform::Image> wheelDisc;
    /// The overlay shown while the player picks a cell for the target hint.
    Platform::Ref<Platform::Element> hintOverlay;
    /// The round faces that take the pack's colour (hint and shuffle buttons).
    std::vector<Platform::Ref<Platform::Image>> packFaces;
    /// Dark pills (coin counter, price badges, overlay bar).
    std::vector<Platform::Ref<Platform::Image>> pills;
    /// The buttons with keys of their own: Space shuffles, 1, 2 and 3 are the three hints.
    Platform::Ref<Platform::Button> shuffleButton;
    Platform::Ref<Platform::Button> hintButtons[3];

    /// The palette in use (the first pack's until a level starts).
    const Theme& CurrentTheme() const { return theme; }
    /// Re-colours the screen; the boards' cells and the wheel's letters included.
    void ApplyTheme(const Theme& newTheme);

    /// The screen takes the level's pack colour.
    void OnNewLevelStarted();
    /// Plays the overlay's opening when the choice of a cell begins.
    void UpdatePlayerSelectingHint();
    /// After the controller has resolved a word: the word that finished the board brings
    /// the flair text, once per level.
    void OnWordResolved();

    /// Space and the hint digits press their buttons while the level can be played.
    bool OnKey(const Platform::KeyEvent& event) override;
    /// The popups' answer to Enter (the level-complete popup plays on, the others close) and
    /// Escape (the top popup closes when it may); the popup layer owns the keys meanwhile.
    bool OnPopupKey(const Platform::KeyEvent& event);

    /// The level the game opens on: the one after the last completed level (the last level
    /// once every level is completed); 0 without levels.
    static int FirstUnlockedLevel(GameController& game);

private:
    void TintCells();

    bool flairPlayed = false;
    Theme theme = Theme::ForPack(Platform::Color::White());
};

}  // namespace Lexora
