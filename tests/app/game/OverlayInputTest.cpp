// SPDX-License-Identifier: GPL-3.0-or-later
// Modal overlays own the input: while an advert card, a popup, a prompt or the keys' help
// is up, nothing typed or pressed reaches the level under it, and Enter and Escape answer
// the overlay, not the screens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KeyHelp.h"
#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "app/game/GameSceneHarness.h"
#include "app/popups/PopupIds.h"
#include "platform/Input.h"
#include "services/attribution/ConsentPrompt.h"
#include "ui/screens/ScreenController.h"

using namespace Lexora;
using namespace Lexora::Testing;
using Platform::Key;
namespace Names = GameSceneNames;

namespace {

struct Overlay {
    const char* name;
    /// Puts the overlay up over the game screen; returns what tells it was answered.
    std::function<std::function<bool()>(GameSceneHarness&)> show;
};

std::function<bool()> ShowCard(GameSceneHarness& game, AdKind kind) {
    auto cards = std::make_shared<HouseAdCards>(game.Eng(), HouseAdSources{});
    auto closed = std::make_shared<bool>(false);
    cards->Present({kind, "packs", kind == AdKind::Interstitial ? 5.0 : 0.0},
                   [closed](bool) { *closed = true; });
    return [cards, closed] { return *closed; };
}

const Overlay kOverlays[] = {
    {"app-open card", [](GameSceneHarness& g) { return ShowCard(g, AdKind::AppOpen); }},
    {"interstitial in its countdown",
     [](GameSceneHarness& g) { return ShowCard(g, AdKind::Interstitial); }},
    {"consent prompt",
     [](GameSceneHarness& g) {
         auto answer = std::make_shared<int>(-1);
         BuildConsentPrompt(g.Eng().Canvas(), [answer](bool allowed) { *answer = allowed; });
         return std::function<bool()>([answer] { return *answer == 0; });
     }},
    {"extra-words popup",
     [](GameSceneHarness& g) {
         g.Tap(Live(g.Find(Names::kExtraWords)).FindInSubtree("badge"));
         g.Seconds(0.5);
         return std::function<bool()>([&g] { return !g.Showing(PopupIds::kExtraWords); });
     }},
    {"keys' help",
     [](GameSceneHarness& g) {
         g.Eng().KeyPress({Key::Help, 0});
         g.Frames(1);
         return std::function<bool()>([&g] { return g.Find(KeyHelp::kRoot) == nullptr; });
     }},
};

TEST(OverlayInput, NothingTypedOrPressedReachesTheLevelAndEnterOrEscapeAnswersTheOverlay) {
    for (const Overlay& overlay : kOverlays) {
        for (const Key answer : {Key::Enter, Key::Escape}) {
            SCOPED_TRACE(std::string(overlay.name) + (answer == Key::Enter ? ", Enter" : ", Esc"));
            DataFolder data;
            GameSceneHarness game(data.path);
            const auto answered = overlay.show(game);
            game.Frames(1);
            ASSERT_FALSE(answered());
            const int coins = game.Game().Coins();
            // A word typed and played, a letter dragged, the shuffle and a hint key pressed.
            game.Auto().Type("cat");
            EXPECT_TRUE(game.Wheel().SelectedLetterUIs().empty());
            if (overlay.name != std::string("interstitial in its countdown"))
                game.Eng().KeyPress({Key::Tab, 0});
            game.Spell("ACT");
            game.Auto().Type(" 1");
            game.Frames(1);
            const auto& record = *game.Game().CurrentActiveLevel()->levelSaveData;
            EXPECT_FALSE(record.IsFound("CAT"));
            EXPECT_FALSE(record.IsFound("ACT"));
            EXPECT_EQ(game.Game().Coins(), coins) << "no hint was bought";
            if (overlay.name == std::string("interstitial in its countdown")) game.Seconds(5.5);
            game.Eng().KeyPress({answer, 0});
            game.Seconds(0.5);
            EXPECT_TRUE(answered());
            EXPECT_EQ(game.Auto().CurrentScreenId(), ScreenController::GameScreenId)
                << "the key answered the overlay, not the screens under it";
            // Input reaches the level again.
            game.Auto().Type("cat");
            game.Eng().KeyPress({Key::Enter, 0});
            game.Frames(1);
            EXPECT_TRUE(game.Game().CurrentActiveLevel()->levelSaveData->IsFound("CAT"));
        }
    }
}

}  // namespace
