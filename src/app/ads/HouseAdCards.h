// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house-ad network's full-screen cards, drawn in the game's own style: a pack in its
// colour, the daily gift, and "more games". Each card covers the whole screen (nothing
// behind it takes input) and is built under the tree that survives scene loads, so a scene
// load while it shows does not cut it short.
//
// Closing rules, by kind:
//   app-open      the close button is there at once;
//   interstitial  a countdown runs in the corner, the close button replaces it at its end;
//                 no other button (a "more games" link excepted) shows on it;
//   rewarded      the close button is there at once, but the card pays only when it has run
//                 for its whole countdown: closing earlier reports "not completed".
// Time is real time (the network's own clock), so a paused game does not stop a card.
//
// The card owns the input while it shows (keys included). onClosed is called exactly once
// per card: by the close button (or Enter or Escape once closing is allowed), or with "not
// completed" when the card is destroyed some other way, so the network never waits for a card that
// is gone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Theme.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "services/ads/HouseAdNetwork.h"

namespace Lexora::Platform {
class Element;
class Engine;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

namespace HouseAdNames {
inline constexpr const char* kRoot = "HouseAd";
inline constexpr const char* kCard = "HouseAdCard";
inline constexpr const char* kClose = "HouseAdClose";
inline constexpr const char* kCountdown = "HouseAdCountdown";
inline constexpr const char* kStatus = "HouseAdStatus";
inline constexpr const char* kAction = "HouseAdAction";
inline constexpr const char* kProgress = "HouseAdProgress";
}  // namespace HouseAdNames

/// A pack as the "packs" card shows it.
struct HouseAdPack {
    std::string name;
    Platform::Color color;
    int levels = 0;
};

struct HouseAdCardsSettings {
    Platform::Vec2 cardSize{900, 1340};
    float cardCornerRadius = 64;
    float closeButtonSize = 120;
    float countdownSize = 120;
    /// The corner controls' centre, inward from the card's top-right corner.
    Platform::Vec2 cornerInset{30, 30};
    int badgeFontSize = 34;
    int titleFontSize = 74;
    int bodyFontSize = 44;
    int statusFontSize = 42;
    float artSize = 440;
    Platform::Vec2 actionSize{600, 150};
    Platform::Vec2 progressSize{700, 34};
    int actionFontSize = 54;
    Platform::Color giftColor = Platform::Color::Hex(0xE6446B);
    Platform::Color moreGamesColor = Platform::Color::Hex(0x7B61FF);
    /// The coins a completed rewarded card pays (shown on the card).
    int rewardAmount = 20;
};

/// What the presenter needs from the game, each optional.
struct HouseAdSources {
    /// The packs to advertise (none: the card names the game instead).
    std::function<std::vector<HouseAdPack>()> packs;
    /// The free-games page the "more games" card links to (empty: no link button).
    std::string freeGamesUrl;
};

/// The card on screen: its countdown, its close button and the one answer.
class HouseAdCardView : public Platform::Component {
public:
    HouseAdCard card;
    std::function<void(bool completed)> onClosed;
    double shownAt = 0;
    int rewardAmount = 0;
    Platform::Ref<Platform::Element> closeButton;
    Platform::Ref<Platform::Element> countdown;
    Platform::Ref<Platform::Text> countdownText;
    Platform::Ref<Platform::Text> status;
    Platform::Ref<Platform::Image> progressFill;

    /// Seconds of the countdown still to run (0 once it has run out).
    double Remaining() const;
    bool Completed() const { return Remaining() <= 0; }
    /// Whether the close button is there.
    bool CanClose() const;
    /// The player closes the card.
    void Close();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool OnKey(const Platform::KeyEvent& event) override;

private:
    void Refresh();
    void Answer(bool completed);
    bool answered_ = false;
};

class HouseAdCards : public IHouseAdPresenter {
public:
    HouseAdCards(Platform::Engine& engine, HouseAdSources sources,
                 HouseAdCardsSettings settings = {});

    void Present(const HouseAdCard& card, std::function<void(bool completed)> onClosed) override;

    /// The card on screen, or null.
    HouseAdCardView* Current() const { return current_.Get(); }

private:
    Platform::Engine& engine_;
    HouseAdSources sources_;
    HouseAdCardsSettings settings_;
    Platform::Ref<HouseAdCardView> current_;
    int nextPack_ = 0;
};

}  // namespace Lexora
