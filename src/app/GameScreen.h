#pragma once
// The game screen's behaviour around the play field: when a level starts it re-colours the
// screen in the pack's colour, and it opens the cell-choice overlay with its animation when
// the target hint's choice begins (the menus show and hide the overlay).
//
// While a panel is up, the keyboard belongs to it: Enter answers it and nothing reaches
// the wheel (the component sits above the wheel in the tree, so it hears keys first).

#include <vector>

#include "app/GameScreenSettings.h"
#include "app/Theme.h"
#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Animator;
class Element;
class Graphic;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;
class GamePopups;
class LetterWheel;
class WordBoardGrid;
class WordBoardList;

class GameScreen : public Platform::Component {
public:
    static constexpr const char* kOverlayOpenState = "HintSelectOverlayOpen";

    // ---- design-time ----
    GameScreenSettings settings;
    Platform::Ref<GameController> game;
    Platform::Ref<GamePopups> popups;
    Platform::Ref<WordBoardGrid> grid;
    Platform::Ref<WordBoardList> list;
    Platform::Ref<LetterWheel> wheel;
    Platform::Ref<Platform::Image> backgroundGlow;
    Platform::Ref<Platform::Image> wheelDisc;
    /// The overlay shown while the player picks a cell for the target hint.
    Platform::Ref<Platform::Element> hintOverlay;
    /// The round faces that take the pack's colour (hint, shuffle and panel buttons).
    std::vector<Platform::Ref<Platform::Image>> packFaces;
    /// Graphics in the pack colour itself (the panel's points).
    std::vector<Platform::Ref<Platform::Graphic>> packTinted;
    /// Dark pills (coin counter, price badges, overlay bar).
    std::vector<Platform::Ref<Platform::Image>> pills;

    /// The palette in use (the first pack's until a level starts).
    const Theme& CurrentTheme() const { return theme; }
    /// Re-colours the screen; the boards' cells and the wheel's letters included.
    void ApplyTheme(const Theme& newTheme);

    /// The screen takes the level's pack colour.
    void OnNewLevelStarted();
    /// Plays the overlay's opening when the choice of a cell begins.
    void UpdatePlayerSelectingHint();

    bool OnKey(const Platform::KeyEvent& event) override;

    /// The level the game opens on: the one after the last completed level (the last level
    /// once every level is completed); 0 without levels.
    static int FirstUnlockedLevel(GameController& game);

private:
    void TintCells();

    Theme theme = Theme::ForPack(Platform::Color::White());
};

}  // namespace Lexora
