// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game screen: the board area (grid and list boards, the flair text over them), the
// banner above the wheel, the wheel with its shuffle button, the extra-words counter (a
// button), the three hint buttons with their prices, and the cell-choice overlay of the
// target hint.
// Its GameScreen component re-colours it in the pack's colour as levels start.

#include "app/GameScreenSettings.h"
#include "app/MenuSettings.h"
#include "app/Theme.h"

namespace Lexora::Platform {
class Button;
class Element;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class ExtraWords;
class FlairAnimator;
class GameScreen;
class LetterWheel;
class Screen;
class SelectedLetters;
class WordBoardGrid;
class WordBoardList;

struct GameScreenParts {
    Screen* screen = nullptr;
    GameScreen* view = nullptr;
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    LetterWheel* wheel = nullptr;
    SelectedLetters* banner = nullptr;
    ExtraWords* extra = nullptr;
    /// The extra-words counter's badge: opens the list of the level's extra words.
    Platform::Button* extraWordsButton = nullptr;
    FlairAnimator* flair = nullptr;
    Platform::Text* flairText = nullptr;
    Platform::Text* flairShadow = nullptr;
    /// The hint, target-hint and multi-hint buttons, their price texts, and the target
    /// hint's icon (tinted while a cell is being chosen).
    Platform::Button* hintButtons[3] = {};
    Platform::Text* prices[3] = {};
    Platform::Image* targetHintIcon = nullptr;
    Platform::Element* hintOverlay = nullptr;
};

GameScreenParts BuildGameScreen(Platform::Element& parent, const Theme& theme,
                                const GameScreenSettings& settings, const ScreenTimings& timings);

}  // namespace Lexora
