// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/NotEnoughCoinsPanel.h"

#include <string>

#include "app/popups/PopupShapes.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/popups/Popup.h"

namespace Lexora {

using namespace Build;

using Platform::Sprites;
using Platform::Vec2;

// Builds the coin-shortage popup on the shared message card and attaches a VideoOffer to it. The
// offer sits on the popup's root, so each time the root is activated OnEnable calls Refresh, which
// asks `ready` and rewrites the note and the button to match. A click on the button then acts on
// the answer that Refresh stored.
MessagePanel BuildNotEnoughCoinsPopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings,
                                      const PopupServices& services) {
    MessagePanel panel =
        BuildMessagePanel(layer, PopupNames::kNotEnoughCoins,
                          {Tr("Not Enough Coins"), Tr(VideoOffer::kNoAdverts), Tr("OK")},
                          settings.notEnoughCoins, theme, settings, services);
    auto* offer = panel.popup.GetElement()->AddComponent<VideoOffer>();
    offer->message = &panel.message;
    // The panel gives access to the button on the face, but the label is the face's sibling, so
    // the search starts from their common parent. Inactive elements are included because the popup
    // is already hidden.
    if (Platform::Element* ok = panel.card.FindInSubtree(PopupNames::kOkButton))
        offer->buttonLabel = ok->GetComponentInChildren<Platform::Text>(true);
    Platform::Ref<VideoOffer> offerRef(offer);
    // After the popup's own answer (added first): the popup is closed when the video shows.
    panel.okButton.OnClick().Add([offerRef] {
        // Offering() is the answer from the last Refresh, so the click does what the label
        // promised when the popup was shown.
        VideoOffer* o = offerRef.Get();
        if (o && o->Offering() && o->watch) o->watch();
    });
    const float side = panel.icon.SizeDelta().x;
    // Three coins, the front one largest, on a soft shadow.
    Picture(*Child(panel.icon, "shadow", {0, -side * 0.36f}, {side * 0.9f, side * 0.22f}),
            Sprites::SoftShadow(1e4f, side * 0.08f), Platform::Color::Black().WithAlpha(0.2f));
    const struct {
        Vec2 at;
        float size;
    } coins[] = {{{-side * 0.22f, side * 0.02f}, 0.55f},
                 {{side * 0.22f, side * 0.02f}, 0.55f},
                 {{0, -side * 0.08f}, 0.68f}};
    // Array order is drawing order: the large front coin comes last and covers the other two.
    for (const auto& coin : coins)
        Picture(*Child(panel.icon, "coin", coin.at, Vec2{side, side} * coin.size),
                Sprites::Get("coin"), theme.coinGold);
    AddIconBadge(panel.icon, PopupShapes::Exclamation(), settings.reward.failAccent);
    return panel;
}

void VideoOffer::Refresh() {
    // An unset `ready` must be tested before the call, since calling an empty std::function
    // throws. Unset gives the no-adverts note, false gives the no-video note, and true makes the
    // offer.
    offering_ = ready && ready();
    const std::string note =
        offering_ ? TrN("You need more coins for that. Watch a short video to earn {0} coin, or "
                        "find extra words and finish levels.",
                        "You need more coins for that. Watch a short video to earn {0} coins, or "
                        "find extra words and finish levels.",
                        rewardCoins)
        : ready   ? Tr(kNoVideo)
                  : Tr(kNoAdverts);
    if (Platform::Text* t = message.Get()) t->SetText(note);
    // Both cases write the label, so an earlier offer does not linger: 25 coins read "Watch video
    // +25", and later the button is a plain OK again.
    if (Platform::Text* t = buttonLabel.Get())
        t->SetText(offering_ ? TrFormat("Watch video +{0}", {std::to_string(rewardCoins)})
                             : std::string(Tr("OK")));
}

}  // namespace Lexora
