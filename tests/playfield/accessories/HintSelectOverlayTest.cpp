// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/CatalogueFile.h"
#include "game/GameController.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "playfield/HintSelectOverlay.h"
#include "support/TestEngine.h"

namespace {

using Lexora::GameController;
using Lexora::HintSelectOverlay;
using Lexora::Platform::Animator;
using Lexora::Platform::Element;

// The choice is a flag in the GameController, and closing does not clear it directly.
// HintClosePlayAnimation starts the close state, whose event calls HintOverlayAnimationEnds, and
// that ends the choice.
TEST(HintSelectOverlay, ClosingPlaysTheAnimationWhoseEndEndsTheChoice) {
    Lexora::Testing::TestEngine engine;
    Element* holder = engine->Canvas().CreateChild("game");
    // Kept inactive until Configure has run, so the controller does not become active without a
    // catalogue.
    holder->SetActive(false);
    auto* game = holder->AddComponent<GameController>();
    game->Configure(Lexora::CatalogueFile{});
    holder->SetActive(true);

    auto* overlay = engine->Canvas().CreateChild("hint_overlay")->AddComponent<HintSelectOverlay>();
    Element* shade = engine->Canvas().CreateChild("shade");
    overlay->hintSelectOverlay = shade;
    auto* animator = shade->AddComponent<Animator>();
    Lexora::Platform::AnimatorState closing;
    closing.name = HintSelectOverlay::kCloseState;
    closing.duration = 0.2f;
    // The event sits at 0.2 s, the full length of the state, so it fires at the end. It captures
    // nothing and reaches the overlay through Instance().
    closing.events.push_back(
        {0.2f, [] { HintSelectOverlay::Instance()->HintOverlayAnimationEnds(); }});
    animator->AddState(closing);
    engine.Frames(1);
    game->SetPlayerSelectingHint(true);

    overlay->HintClosePlayAnimation();
    EXPECT_EQ(animator->CurrentState(), HintSelectOverlay::kCloseState);
    // The animation has only just started, so the player is still choosing.
    EXPECT_TRUE(game->PlayerSelectingHint());
    engine.Frames(30);
    EXPECT_FALSE(game->PlayerSelectingHint());
    EXPECT_EQ(HintSelectOverlay::Instance(), overlay);
}

}  // namespace
