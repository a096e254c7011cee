// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoinTotal.h"

#include <string>

#include "app/ElementHelpers.h"
#include "game/GameController.h"
#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace Lexora {

using namespace Build;

// Compares the controller's coins with the last number drawn at each update, and rewrites the
// label only when they differ. The drawn number starts at -1, so even a first total of 0 replaces
// the empty label. The builder below wires in the controller and the label; while either is
// missing, updates do nothing.
void CoinTotal::Update() {
    const GameController* g = game.Get();
    Platform::Text* text = amount.Get();
    if (!g || !text || g->Coins() == shown_) return;
    shown_ = g->Coins();
    text->SetText(std::to_string(shown_));
}

CoinTotal& BuildCoinTotal(Platform::Element& screen, const Theme& theme, GameController* game) {
    // The mirror of the "More games" pill in the other top corner.
    Platform::Element* root = screen.CreateChild(CoinTotal::kName);
    // Both anchors sit on the top-left corner and y grows upwards, so the -90 below moves the pill
    // down into the screen.
    root->SetAnchors({0, 1}, {0, 1});
    root->SetAnchoredPosition({175, -90});
    root->SetSizeDelta({290, 96});
    Picture(*root, Platform::Sprites::Get("pill"), theme.pill);
    Picture(*Child(*root, "coin", {-95, 0}, {64, 64}), Platform::Sprites::Get("coin"),
            theme.coinGold);
    auto* total = root->AddComponent<CoinTotal>();
    total->game = game;
    total->amount = Label(*Child(*root, "amount", {30, 0}, {180, 80}), "", 44, theme.pillText,
                          Platform::TextAnchor::MiddleCenter);
    total->amount->SetBestFit(true);
    return *total;
}

}  // namespace Lexora
