// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "not_enough_coins" popup: a stack of coins with a warning badge, a short note on how
// to earn coins, and one button. When a rewarded video is ready the button offers it (its
// coins arrive when it has been watched); when none is ready the note says so and the
// button is a plain OK.

#include <functional>

#include "app/popups/MessagePanel.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Translation.h"

namespace Lexora::Platform {
class Text;
}

namespace Lexora {

/// Fills the popup's note and button each time it shows, by what the adverts can offer.
class VideoOffer : public Platform::Component {
public:
    /// Whether a rewarded video can be shown now (unset: the game has no adverts).
    std::function<bool()> ready;
    /// Shows the video; called after the popup has been answered.
    std::function<void()> watch;
    int rewardCoins = 0;
    Platform::Ref<Platform::Text> message;
    Platform::Ref<Platform::Text> buttonLabel;

    /// Whether the popup showing now offers the video.
    bool Offering() const { return offering_; }
    void Refresh();

    static constexpr const char* kNoAdverts =
        TrNoop("You need more coins for that. Find extra words and finish levels to earn more!");
    static constexpr const char* kNoVideo = TrNoop(
        "You need more coins for that. No video is ready just now: find extra words and "
        "finish levels to earn more!");

protected:
    void OnEnable() override { Refresh(); }

private:
    bool offering_ = false;
};

MessagePanel BuildNotEnoughCoinsPopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
