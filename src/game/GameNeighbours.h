// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations the game controller calls on its neighbours: boards, wheel, banner,
// counters, menus, popups, screens, adverts, sound and the flair text. The play field, the
// UI shell and the services implement these; the scene composition hands them to the
// controller. Dependencies point down: those areas include this header, never the reverse.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "content/ActiveLevel.h"
#include "content/WordData.h"
#include "game/PopupData.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora {

namespace Platform {
class Element;
}

/// The grid board or the list board.
class IWordBoard {
public:
    virtual ~IWordBoard() = default;
    /// Once, at the controller's start-up.
    virtual void Initialize() = 0;
    /// Lays the board out for the level, showing what its record already holds.
    virtual void Setup(const ActiveLevel& level) = 0;
    /// Empties the board the level does not use.
    virtual void Clear() = 0;
    /// Reveals the word's cells and pays the coins lying on newly revealed cells.
    virtual void ShowWord(const WordData& word) = 0;
    /// Reveals one letter (and pays a coin lying on its cell).
    virtual void ShowLetterForHint(const WordData& word, int letterIndex) = 0;
    /// Shakes a word found before.
    virtual void ShakeWord(const WordData& word) = 0;
    /// Raised with (row, column) when a cell is tapped; on a list board (word index, letter
    /// index).
    virtual Platform::Event<int, int>& OnWordBoardCellClicked() = 0;
};

class ILetterWheel {
public:
    virtual ~ILetterWheel() = default;
    virtual void Initialize() = 0;
    /// Lays out the level's letters; called after the board is set up.
    virtual void Setup(const ActiveLevel& level) = 0;
    /// Raised on release with the selected text.
    virtual Platform::Event<const std::string&>& OnWordSelected() = 0;
    /// Raised each time a letter joins the selection, with the selection so far, and with
    /// the empty text when a selection is dropped without a word.
    virtual Platform::Event<const std::string&>& OnSelectedLettersUpdated() = 0;
};

/// The selected-letters banner above the wheel.
class ISelectedLetters {
public:
    virtual ~ISelectedLetters() = default;
    virtual void SetSelectedLetters(const std::string& selectedLetters,
                                    Platform::Color packColor) = 0;
    virtual void SetCorrect() = 0;
    virtual void SetWrong() = 0;
    virtual void SetAlreadyFound() = 0;
    /// Flies the banner to the element (the extra-words counter).
    virtual void SetExtraWord(Platform::Element* animateTo) = 0;
};

/// The extra-words counter.
class IExtraWords {
public:
    virtual ~IExtraWords() = default;
    virtual void SetNumExtraWordsFound(int count) = 0;
    virtual void Shake() = 0;
    /// The counter's element: the target the banner flies to for an extra word.
    virtual Platform::Element* FlightTarget() = 0;
};

/// The menus and the top bar.
class IUIController {
public:
    virtual ~IUIController() = default;
    /// The menus select the level's pack and category, the top bar shows its number and
    /// the background switches to the pack's picture.
    virtual void OnNewLevelStarted() = 0;
    /// Rebuilds the menus from the progress marker.
    virtual void UpdateUI() = 0;
    /// Shows or hides the cell-selection overlay of the target hint.
    virtual void UpdatePlayerSelectingHint() = 0;
};

/// The coin counter. It is told every change of the player's total; coins granted to be
/// shown arriving (the board's coins, the level's prizes) are held back from the number
/// until a reward sequence shows them landing.
class ICoinController {
public:
    virtual ~ICoinController() = default;
    /// The total is now `coins`; coins still on their way stay held back.
    virtual void SetCoinsText(int coins) = 0;
    /// The total is now `coins`, of which the last `arriving` are shown landing later.
    virtual void AddArrivingCoins(int coins, int arriving) = 0;
    /// The total is now `coins`, shown at once: nothing more is on its way.
    virtual void SettleCoins(int coins) = 0;
};

/// The coin meter's animator, played when bonus coins arrive.
class ICoinsAnimator {
public:
    virtual ~ICoinsAnimator() = default;
    virtual void CoinMeterAnimation() = 0;
};

class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    /// Fire-and-forget cue by id.
    virtual void PlaySound(const std::string& id) = 0;
};

class IPopupController {
public:
    virtual ~IPopupController() = default;
    /// Opens the popup with that id, handing it the values; popupClosed (may be empty) is
    /// called with the answer when it closes.
    virtual void Show(const std::string& id, std::optional<PopupData> inData,
                      PopupClosed popupClosed) = 0;
};

class IScreenController {
public:
    virtual ~IScreenController() = default;
    virtual void Back() = 0;
    virtual void Home() = 0;
};

class IAdController {
public:
    virtual ~IAdController() = default;
    virtual void ShowInterstitialAd() = 0;
};

/// The animator of the flair-text element.
class IFlairTextAnimator {
public:
    virtual ~IFlairTextAnimator() = default;
    /// Whether the given layer is currently in the named state.
    virtual bool IsInState(int layer, const std::string& state) const = 0;
    virtual void Play(const std::string& state) = 0;
};

/// A reference to a neighbour that reads as empty once the neighbour is destroyed, when the
/// neighbour is an engine object (a component); any other object is the setter's to keep
/// alive.
template <typename I>
class NeighbourRef {
public:
    NeighbourRef() = default;
    NeighbourRef(std::nullptr_t) {}
    template <typename T>
    requires std::is_convertible_v<T*, I*> NeighbourRef(T* neighbour) : neighbour_(neighbour) {
        if constexpr (std::is_base_of_v<Platform::Object, T>) {
            if (neighbour) token_ = neighbour->LifeToken();
        }
    }

    I* Get() const {
        if (!neighbour_) return nullptr;
        if (token_) {
            auto token = token_->lock();
            if (!token || !token->alive) return nullptr;
        }
        return neighbour_;
    }

private:
    I* neighbour_ = nullptr;
    std::optional<std::weak_ptr<Platform::Object::Token>> token_;
};

/// Everything the controller talks to, set by the scene composition before the controller
/// starts (the boards and the wheel are initialised and subscribed at start-up). The
/// boards may be absent; a missing neighbour that an operation needs is logged once and
/// the operation goes on without it.
struct GameNeighbours {
    NeighbourRef<IWordBoard> wordBoardGrid;
    NeighbourRef<IWordBoard> wordBoardList;
    NeighbourRef<ILetterWheel> letterWheel;
    NeighbourRef<ISelectedLetters> selectedLetters;
    NeighbourRef<IExtraWords> extraWords;
    NeighbourRef<IFlairTextAnimator> flairText;
    NeighbourRef<IUIController> uiController;
    NeighbourRef<ICoinController> coinController;
    NeighbourRef<ICoinsAnimator> coinsAnimator;
    NeighbourRef<ISoundManager> soundManager;
    NeighbourRef<IPopupController> popupController;
    NeighbourRef<IScreenController> screenController;
    NeighbourRef<IAdController> adController;
};

}  // namespace Lexora
