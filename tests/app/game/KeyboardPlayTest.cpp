// SPDX-License-Identifier: GPL-3.0-or-later
// The game played with the keyboard alone: the focus ring over the current screen's
// buttons, Enter to press, letters with Backspace, Space to shuffle, digits for hints, and
// the popups answered by keys.

#include <gtest/gtest.h>

#include <string>

#include "app/SceneNames.h"
#include "app/game/GameSceneHarness.h"
#include "app/popups/PopupIds.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "audio_fx/MusicPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "services/ads/AdController.h"
#include "ui/FocusRing.h"

using namespace Lexora;
using namespace Lexora::Testing;
using Platform::Key;
namespace Names = GameSceneNames;

namespace {

struct Keyboard {
    DataFolder data;
    GameSceneHarness game{data.path, kGameFixture, false, /*openGame=*/false};

    void Press(Key key, bool shift = false) {
        game.Eng().KeyPress({key, 0, shift});
        game.Frames(1);
    }
    FocusRing& Ring() { return game.Component<FocusRing>("Keyboard"); }
    /// Whether the focused button is the named part (or lies in it).
    bool FocusOn(const Platform::Element* part) {
        const Platform::Component* b = Ring().Focused();
        return b && part && (b->GetElement() == part || b->GetElement()->IsDescendantOf(part));
    }
    /// Tabs until the named button has the focus; false when a whole round never reaches it.
    bool TabTo(const Platform::Element* part) {
        const std::size_t round = Ring().Candidates().size();
        for (std::size_t i = 0; i <= round; ++i) {
            if (FocusOn(part)) return true;
            Press(Key::Tab);
        }
        return false;
    }
};

TEST(KeyboardPlay, TabAndEnterOpenTheLevelAndKeysPlayItToTheNextOne) {
    Keyboard k;
    GameSceneHarness& game = k.game;
    EXPECT_TRUE(k.Ring().Candidates().size() >= 2) << "the main screen's buttons";
    ASSERT_TRUE(k.TabTo(game.Find(Names::kPlayButton)));
    // Shift+Tab goes back, the arrows move too; then back to the play button.
    k.Press(Key::Tab, true);
    EXPECT_FALSE(k.FocusOn(game.Find(Names::kPlayButton)));
    ASSERT_TRUE(k.TabTo(game.Find(Names::kPlayButton)));
    k.Press(Key::Enter);
    game.Seconds(GameSceneHarness::kSwipe);
    ASSERT_EQ(game.Auto().CurrentScreenId(), ScreenController::GameScreenId);
    EXPECT_EQ(k.Ring().Focused(), nullptr) << "the ring went with the screen it was on";

    // A slip taken back with Backspace, then the word.
    game.Auto().Type("ct");
    k.Press(Key::Backspace);
    game.Auto().Type("at");
    k.Press(Key::Enter);
    EXPECT_TRUE(game.Game().CurrentActiveLevel()->levelSaveData->IsFound("CAT"));

    const auto before = game.LetterPoints("CAT");
    game.Auto().Type(" ");
    game.Seconds(0.5);
    EXPECT_NE(game.LetterPoints("CAT")[0], before[0]) << "Space shuffles";
    const int coins = game.Game().Coins();
    game.Auto().Type("1");
    game.Frames(2);
    EXPECT_EQ(game.Game().Coins(), coins - game.Game().CoinCostPerHint()) << "1 is the hint";

    game.Auto().Type("act");
    k.Press(Key::Enter);
    game.Seconds(GameSceneHarness::kPopupPaid);
    ASSERT_TRUE(game.PanelUp());
    // The ring keeps to the popup's buttons while it shows.
    Platform::Element& layer = Live(game.Find(PopupNames::kLayer));
    for (int i = 0; i < 4; ++i) {
        k.Press(Key::Tab);
        ASSERT_NE(k.Ring().Focused(), nullptr);
        EXPECT_TRUE(k.Ring().Focused()->GetElement()->IsDescendantOf(&layer));
    }
    k.Press(Key::Escape);  // the level-complete popup is left only through its buttons
    EXPECT_TRUE(game.PanelUp());
    ASSERT_TRUE(k.TabTo(game.PopupPart(PopupNames::kLevelComplete, PopupNames::kNextButton)));
    k.Press(Key::Enter);
    game.Seconds(GameSceneHarness::kSwipe);
    EXPECT_EQ(game.LevelNumber(), 2);
    EXPECT_FALSE(game.PanelUp());
    k.Press(Key::Escape);
    game.Seconds(GameSceneHarness::kSwipe);
    EXPECT_NE(game.Auto().CurrentScreenId(), ScreenController::GameScreenId) << "Escape goes back";
}

// The settings screen and a popup, with keys only: the music volume turned down on its
// slider (the music follows at once), the adverts switched off, back with Escape, then the
// statistics popup opened and dismissed.
TEST(KeyboardPlay, SettingsChangeAndAPopupCloseWithKeysAlone) {
    Keyboard k;
    GameSceneHarness& game = k.game;
    Platform::Element& main = Live(game.Find(Names::kMainScreen));
    ASSERT_TRUE(k.TabTo(main.FindInSubtree(Names::kSettingsButton)));
    k.Press(Key::Enter);
    game.Seconds(GameSceneHarness::kSwipe);
    ASSERT_EQ(game.Auto().CurrentScreenId(), kSettingsScreenId);

    ASSERT_TRUE(k.TabTo(Live(game.Find(SettingsNames::kMusicVolumeRow)).FindInSubtree("Slider")));
    k.Press(Key::Left);
    k.Press(Key::Left);
    Platform::Preferences& prefs = game.Eng().Prefs();
    EXPECT_EQ(prefs.GetInt(MusicPlayer::kVolumeKey, 100), 90);
    game.Frames(1);
    const Platform::AudioSource* music = MusicPlayer::instance.Get()->audioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->Volume(), 0.9f) << "the music follows the slider at once";

    Platform::Element& adverts = Live(game.Find(SettingsNames::kAdvertsRow));
    ASSERT_TRUE(k.TabTo(adverts.GetComponentInChildren<Platform::Button>()->GetElement()));
    k.Press(Key::Enter);
    EXPECT_EQ(prefs.GetInt(AdController::kAdsEnabledKey, 1), 0);

    k.Press(Key::Escape);
    game.Seconds(GameSceneHarness::kSwipe);
    ASSERT_EQ(game.Auto().CurrentScreenId(), ScreenController::MainScreenId);
    ASSERT_TRUE(k.TabTo(main.FindInSubtree(Names::kStatisticsButton)));
    k.Press(Key::Enter);
    game.Seconds(0.5);
    ASSERT_TRUE(game.Showing(PopupIds::kStatistics));
    k.Press(Key::Escape);
    game.Seconds(0.5);
    EXPECT_FALSE(game.Showing(PopupIds::kStatistics));
}

}  // namespace
