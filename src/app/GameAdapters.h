// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small components that give the game controller's neighbour interfaces to the real pieces
// of the screen that do not carry them themselves: the sound cues, the coin meter and the
// flair text. Being components, they vanish with the scene, and the controller's references
// to them read as empty from then on.

#include <functional>
#include <string>

#include "app/Theme.h"
#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class AlphaGroup;
class Animator;
}  // namespace Lexora::Platform

namespace Lexora {

class CoinsAnimator;
class GameScreen;
class UIController;

/// The menus and the game screen together answer the controller's calls on the menus: the
/// menus follow the level and rebuild their lists, the game screen takes the pack's colour
/// and opens its cell-choice overlay.
class SceneUI : public Platform::Component, public IUIController {
public:
    Platform::Ref<UIController> menus;
    Platform::Ref<GameScreen> game;
    void OnNewLevelStarted() override;
    void UpdateUI() override;
    void UpdatePlayerSelectingHint() override;
};

/// The sound cues of the app-wide sound manager.
class SoundCues : public Platform::Component, public ISoundManager {
public:
    void PlaySound(const std::string& id) override;
};

/// The coin meter's bounce: the CoinsAnimator on the coin counter.
class CoinMeter : public Platform::Component, public ICoinsAnimator {
public:
    Platform::Ref<CoinsAnimator> coinsAnimator;
    void CoinMeterAnimation() override;
};

/// Lets presses reach an element's subtree only while its alpha group shows it: a faded-out
/// top bar keeps no invisible buttons.
class InputFollowsOpacity : public Platform::Component {
protected:
    void LateUpdate() override;
};

/// Gives the alpha group on its own element the opacity of another one, each frame: a part
/// moved out of a fading bar keeps fading with it.
class AlphaFollower : public Platform::Component {
public:
    Platform::Ref<Platform::AlphaGroup> source;

protected:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

/// A popup that opens over any screen takes the palette of the screen under it as it shows:
/// the game screen's (its pack's) over the game, the menus' elsewhere.
class ThemeFromScreenBelow : public Platform::Component {
public:
    std::function<Theme()> gameTheme;
    Theme menuTheme;

protected:
    void OnEnable() override;
};

/// The flair text's animator.
class FlairAnimator : public Platform::Component, public IFlairTextAnimator {
public:
    Platform::Ref<Platform::Animator> animator;
    /// The animator has one layer: any other reads as not in the state.
    bool IsInState(int layer, const std::string& state) const override;
    void Play(const std::string& state) override;
};

}  // namespace Lexora
