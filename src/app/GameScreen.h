#pragma once
// The game screen's behaviour around the play field: on its first frame it starts the
// player's first unlocked level; when a level starts it shows the level's number and place
// in the top bar and re-colours the screen in the pack's colour; it shows the cell-choice
// overlay while the target hint is chosen. It stands where the menus will stand for the
// game controller (the top bar is the only menu part on this screen).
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

class GameScreen : public Platform::Component, public IUIController {
public:
    static constexpr const char* kOverlayOpenState = "HintSelectOverlayOpen";

    // ---- design-time ----
    GameScreenSettings settings;
    Platform::Ref<GameController> game;
    Platform::Ref<GamePopups> popups;
    Platform::Ref<WordBoardGrid> grid;
    Platform::Ref<WordBoardList> list;
    Platform::Ref<LetterWheel> wheel;
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::Image> backgroundGlow;
    Platform::Ref<Platform::Image> wheelDisc;
    Platform::Ref<Platform::Text> levelTitle;
    Platform::Ref<Platform::Text> levelSubtitle;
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

    // ---- IUIController ----
    /// The top bar shows the level, and the screen takes the level's pack colour.
    void OnNewLevelStarted() override;
    /// The top bar follows the current level.
    void UpdateUI() override;
    /// Shows the overlay exactly while the player is choosing a cell.
    void UpdatePlayerSelectingHint() override;

    bool OnKey(const Platform::KeyEvent& event) override;

    /// The level the game opens on: the one after the last completed level (the last level
    /// once every level is completed); 0 without levels.
    static int FirstUnlockedLevel(GameController& game);

protected:
    /// Starts the first unlocked level.
    void Start() override;

private:
    void ShowLevelInTopBar();
    void TintCells();

    Theme theme = Theme::ForPack(Platform::Color::White());
};

}  // namespace Lexora
