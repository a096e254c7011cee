// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the language on the settings screen, as a player does in the running game: the
// row shows each playable language by its own name, a press plays the other language's
// levels at once and is remembered, and going back finds every language's progress as it
// was, with one coin total. A stored language whose folder is damaged starts English with a
// notice on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/GameRunner.h"
#include "app/SceneNames.h"
#include "app/automation/GameAutomation.h"
#include "app/languages/LanguageAssets.h"
#include "app/languages/LanguageSession.h"
#include "app/popups/DefinitionPanel.h"
#include "app/popups/LanguageNoticePanel.h"
#include "app/popups/PopupIds.h"
#include "app/popups/PopupParts.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "game/GameController.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "ui/popups/DefinitionPopup.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {
namespace {

using Testing::LanguageAssets;
using Strings = std::vector<std::string>;

const std::string kEnglishFixture = LEXORA_SOURCE_DIR "/tests/app/fixtures/assets";

struct LanguageGame {
    LanguageAssets assets{kEnglishFixture, {"es", "de"}};
    std::unique_ptr<Platform::Headless::HeadlessApp> app;
    std::unique_ptr<GameAutomation> automation;
    std::shared_ptr<LanguageSession> session;

    explicit LanguageGame(const std::string& stored = "",
                          const std::function<void(const LanguageAssets&)>& damage = {}) {
        if (damage) damage(assets);
        Platform::Headless::HeadlessOptions options;
        options.assetsDir = assets.root;
        options.fonts = false;
        app = std::make_unique<Platform::Headless::HeadlessApp>(options);
        automation = std::make_unique<GameAutomation>(*app);
        automation->SetWallClock(1'750'000'000'000);
        Platform::Preferences& prefs = app->GetEngine().Prefs();
        if (!stored.empty()) prefs.SetString(LanguagePreferences::kLanguage, stored);
        session = std::make_shared<LanguageSession>(Platform::TextAssets(assets.root));
        StartLanguage(*session, RequestedLanguage("", prefs, {}), prefs, app->GetEngine().GetLog());
        GameSceneRun run;
        run.language = session;
        StartGame(app->GetEngine(), kGameScene, {}, run);
        automation->Seconds(1);
    }
    GameController& Game() { return *automation->Game(); }
    Platform::Element* LanguageButton(const std::string& code) {
        Platform::Element* row = automation->Find(SettingsNames::kLanguageRow);
        return row ? row->FindInSubtree(code) : nullptr;
    }
    void Choose(const std::string& code) {
        ASSERT_EQ(automation->CurrentScreenId(), kSettingsScreenId);
        automation->TapElement(LanguageButton(code));
        automation->Seconds(1);
    }
    void OpenSettings() {
        ASSERT_TRUE(automation->Press(GameSceneNames::kSettingsButton).ok);
        automation->Seconds(0.6);
    }
    void PlayFromMain() {
        ASSERT_TRUE(automation->Press(GameSceneNames::kPlayButton).ok);
        automation->Seconds(0.6);
    }
    void BackToMain() {
        while (automation->CurrentScreenId() != ScreenController::MainScreenId) {
            ASSERT_TRUE(automation->Key("Escape").ok);
            automation->Seconds(0.6);
        }
    }
    /// Presses a button of the popup built under that name.
    void PressInPopup(const char* popup, const char* button) {
        Platform::Element* root = automation->Find(popup);
        ASSERT_NE(root, nullptr) << popup;
        ASSERT_TRUE(automation->Press(root->FindInSubtree(button), button).ok) << button;
        automation->Seconds(0.6);
    }
    nlohmann::json Save() {
        return nlohmann::json::parse(app->GetEngine().Data().Read("save.json").value_or("{}"));
    }
};

TEST(LanguageSwitch, TheSettingsRowPlaysTheOtherLanguageAndBackWithBothProgressesKept) {
    LanguageGame game;
    ASSERT_EQ(game.session->Code(), "en");

    // English: the first word of the first level.
    game.PlayFromMain();
    ASSERT_TRUE(game.automation->Spell("CAT").ok);
    const int coins = game.Game().Coins();
    game.BackToMain();
    game.OpenSettings();

    // The row: every playable language by its own name, English marked.
    Strings names;
    for (const char* code : {"en", "es", "de"}) {
        Platform::Element* button = game.LanguageButton(code);
        ASSERT_NE(button, nullptr) << code;
        names.push_back(button->FindChild("Label")->GetComponent<Platform::Text>()->GetText());
    }
    EXPECT_EQ(names, (Strings{"English", "Espa\u00f1ol", "Deutsch"}));
    EXPECT_EQ(game.LanguageButton("fr"), nullptr);
    EXPECT_NE(game.LanguageButton("en")->FindChild("Check"), nullptr);

    // Spanish at once, on the settings screen, remembered.
    game.Choose("es");
    EXPECT_EQ(game.automation->CurrentScreenId(), kSettingsScreenId);
    EXPECT_EQ(game.Game().Settings().language, "es");
    EXPECT_EQ(game.Game().PackInfos().front().packName, "Playa");
    EXPECT_EQ(game.app->GetEngine().Prefs().GetString(LanguagePreferences::kLanguage), "es");
    EXPECT_NE(game.LanguageButton("es")->FindChild("Check"), nullptr);
    EXPECT_EQ(game.Game().Coins(), coins);
    // The definitions (translations) come from the language's folder too.
    const auto* definitions = game.automation->Find(PopupNames::kDefinition)
                                  ->GetComponentInChildren<DefinitionPopup>(true);
    ASSERT_NE(definitions, nullptr);
    EXPECT_EQ(definitions->definitionsFile, "languages/es/words/definitions.txt");

    // Its first level: MÁS is spelled with the wheel's plain A.
    game.BackToMain();
    game.PlayFromMain();
    EXPECT_EQ(game.Game().CurrentActiveLevel()->levelData->Id(), "arena-1");
    ASSERT_TRUE(game.automation->Spell("MAS").ok);
    ASSERT_TRUE(game.automation->Spell("AS").ok);
    game.automation->Seconds(5);
    EXPECT_EQ(game.automation->TopPopupId(), std::optional<std::string>(PopupIds::kLevelComplete));
    EXPECT_EQ(game.Game().LastCompletedLevelNumber(), 1);
    game.Game().GiveCoins(7);
    const int spanishCoins = game.Game().Coins();
    game.PressInPopup(PopupNames::kLevelComplete, PopupNames::kBackButton);
    game.BackToMain();

    // Back to English: its word is still found, the coins are one total.
    game.OpenSettings();
    game.Choose("en");
    EXPECT_EQ(game.Game().Settings().language, "en");
    EXPECT_EQ(game.automation->Find(PopupNames::kDefinition)
                  ->GetComponentInChildren<DefinitionPopup>(true)
                  ->definitionsFile,
              "words/definitions.txt");
    EXPECT_EQ(game.Game().Coins(), spanishCoins);
    EXPECT_EQ(game.Game().LastCompletedLevelNumber(), 0);
    ASSERT_NE(game.Game().GetLevelSaveData("tide-grid"), nullptr);
    EXPECT_EQ(game.Game().GetLevelSaveData("tide-grid")->foundWords, Strings{"CAT"});
    const nlohmann::json save = game.Save();
    EXPECT_EQ(save["save"]["coins"], spanishCoins);
    EXPECT_EQ(save["languages"]["es"]["game"]["last_completed_level_number"], 1);
    EXPECT_EQ(game.app->GetEngine().Prefs().GetString(LanguagePreferences::kLanguage), "en");
}

TEST(LanguageSwitch, AStoredLanguageWithADamagedFolderStartsEnglishWithANotice) {
    LanguageGame game("de", [](const LanguageAssets& assets) {
        assets.Write("languages/de/catalogue.json", "{\"language\": \"de\", \"packInfos\": [");
    });
    EXPECT_EQ(game.session->Code(), "en");
    EXPECT_EQ(game.Game().Settings().language, "en");
    EXPECT_EQ(game.app->GetEngine().GetLog().Count("Deutsch (de) cannot be played"), 1u);
    EXPECT_EQ(game.automation->TopPopupId(), std::optional<std::string>(PopupIds::kLanguageNotice));
    EXPECT_EQ(game.automation->TextOf(PopupNames::kLanguageNotice, PopupNames::kMessage),
              LanguageUnavailableNotice("de", "en"));
    // English plays, and the settings offer what can be played.
    game.PressInPopup(PopupNames::kLanguageNotice, PopupNames::kOkButton);
    game.PlayFromMain();
    EXPECT_TRUE(game.automation->Spell("CAT").ok);
    EXPECT_EQ(game.Game().GetLevelSaveData("tide-grid")->foundWords, Strings{"CAT"});
    game.BackToMain();
    game.OpenSettings();
    EXPECT_NE(game.LanguageButton("es"), nullptr);
    EXPECT_EQ(game.LanguageButton("de"), nullptr);
    // The choice stays stored: a mended folder plays German again.
    EXPECT_EQ(game.app->GetEngine().Prefs().GetString(LanguagePreferences::kLanguage), "de");
}

// The folder broke while the game ran: the switch says so and the game stays as it was.
TEST(LanguageSwitch, ASwitchToAFolderThatBrokeMeanwhileLeavesTheLanguageWithANotice) {
    LanguageGame game;
    game.OpenSettings();
    ASSERT_NE(game.LanguageButton("de"), nullptr);
    game.assets.Remove("languages/de/levels");
    game.Choose("de");
    EXPECT_EQ(game.session->Code(), "en");
    EXPECT_EQ(game.automation->TopPopupId(), std::optional<std::string>(PopupIds::kLanguageNotice));
    EXPECT_EQ(game.automation->TextOf(PopupNames::kLanguageNotice, PopupNames::kMessage),
              LanguageUnavailableNotice("de", "en"));
    EXPECT_EQ(game.app->GetEngine().GetLog().Count("Deutsch (de) cannot be played"), 1u);
    EXPECT_FALSE(game.app->GetEngine().Prefs().HasString(LanguagePreferences::kLanguage));
}

}  // namespace
}  // namespace Lexora
