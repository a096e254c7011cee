// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen as a player uses it, clicking its buttons in the running game: what
// each control stores, the look re-made at once on the settings screen, the progress reset
// only after the confirmation.

#include <gtest/gtest.h>

#include <string>

#include "app/Theme.h"
#include "app/look/LookScenes.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "app/settings/SettingsControls.h"
#include "game/GameController.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "services/attribution/IAttributionSdk.h"
#include "services/attribution/TrackingConsent.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Vec2;
namespace Names = SettingsNames;

// Opens the running app on the settings screen and drives it with real clicks, then reads back
// what was stored and what is shown. Tests name a row and a part; the scene finds the element,
// scrolls it into reach, clicks its centre and steps the app, so the result can be read right
// after. Elements are looked up by name because a new style or text size builds the screens anew.
// Preferences are read straight from the engine, which keeps the stored value apart from the label
// showing it.
struct SettingsScene {
    // The 30 puts the game at level 30, which is why the reset test begins with 29 completed
    // levels. ScrollTo's limits are measured in this 540 by 960 window.
    Testing::LookApp app = Testing::OpenLook(0, {"settings", "", 30}, {540, 960});
    Platform::Preferences& Prefs() { return app->GetEngine().Prefs(); }

    // Gives the row itself when no part is named, and null when the row or the part is missing.
    Element* Find(const char* row, const char* part = nullptr) {
        Element* r = app->GetEngine().Canvas().FindInSubtree(row);
        return r && part ? r->FindInSubtree(part) : r;
    }
    /// Clicks a part; a part out of the list's view is scrolled to first by the player, so
    /// the test brings it into view.
    void Click(const char* row, const char* part) {
        // A failed ASSERT leaves only Click; the calling test carries on with its next line.
        Element* e = Find(row, part);
        ASSERT_NE(e, nullptr) << row << "/" << (part ? part : "");
        // Scrolling moves the element, so the click position is worked out only afterwards.
        ScrollTo(*e);
        app->Click(e->LocalToWorld(e->GetRect().center()));
        app->Step(2);
    }
    void ScrollTo(Element& e) {
        // Scrolls one notch at a time until the centre lies between 120 and 760. A row at y = 900
        // gets +1 notches, one at y = 50 gets -1. The cap of 40 ends the loop for an element that
        // can't be brought into that band.
        for (int i = 0; i < 40; ++i) {
            const float y = e.LocalToWorld(e.GetRect().center()).y;
            if (y > 120 && y < 760) return;
            app->Scroll({270, 480}, {0, y < 120 ? -1.f : 1.f});
            app->Step(2);
        }
    }
    // Needs a row that has a switch with a "Label" child; nothing here checks for null.
    std::string SwitchText(const char* row) {
        Element* label = Find(row, Names::kSwitch)->FindChild("Label");
        return label->GetComponent<Platform::Text>()->GetText();
    }
    std::string Screen() {
        const ScreenController* screens = ScreenController::Instance();
        return screens ? screens->CurrentScreenId() : "";
    }
};

TEST(SettingsScreenTest, VolumesStepAndStayWithinTheirRange) {
    SettingsScene scene;
    ASSERT_EQ(scene.Screen(), kSettingsScreenId);
    using Keys = std::pair<const char*, const char*>;
    for (const auto& [row, key] :
         {Keys{Names::kSoundVolumeRow, SettingsPreferences::kSoundVolume},
          Keys{Names::kMusicVolumeRow, SettingsPreferences::kMusicVolume}}) {
        SCOPED_TRACE(row);
        // No volume is stored yet, so the 100 read below must have been written by the click.
        EXPECT_FALSE(scene.Prefs().HasKey(key));
        // Full volume already: a step up keeps it there.
        scene.Click(row, Names::kStepUp);
        // The fallback -1 lies outside 0 to 100, so a key that was never stored can't pass.
        EXPECT_EQ(scene.Prefs().GetInt(key, -1), 100);
        // Each step is worth 10: 100 - 3 * 10 = 70.
        for (int i = 0; i < 3; ++i) scene.Click(row, Names::kStepDown);
        EXPECT_EQ(scene.Prefs().GetInt(key, -1), 70);
        Element* value = scene.Find(row, "Value");
        EXPECT_EQ(value->GetComponent<Platform::Text>()->GetText(), "70%");
        // Seven steps bring 70 down to 0; the two further ones would give -20 if the value weren't
        // held at 0.
        for (int i = 0; i < 9; ++i) scene.Click(row, Names::kStepDown);
        EXPECT_EQ(scene.Prefs().GetInt(key, -1), 0);
    }
}

TEST(SettingsScreenTest, SwitchesStoreTheirAnswerAndSaySo) {
    SettingsScene scene;
    struct Case {
        const char* row;
        const char* key;
        int unset;  // what a preference never stored means
    };
    for (const Case& c :
         {Case{Names::kNotificationsRow, SettingsPreferences::kNotifications, 1},
          Case{Names::kAdvertsRow, SettingsPreferences::kAdverts, 1},
          Case{Names::kSoundRow, "sound_enabled", 0}, Case{Names::kMusicRow, "music_enabled", 0}}) {
        SCOPED_TRACE(c.row);
        // Uses the row's own fallback, as an unset preference means on for notifications and
        // adverts but off for sound and music.
        const int before = scene.Prefs().GetInt(c.key, c.unset);
        EXPECT_EQ(scene.SwitchText(c.row), before ? "On" : "Off");
        // Clicks twice, to the opposite and back: from 1 it expects 0, then 1. Both directions are
        // covered whatever the starting value.
        for (const int after : {1 - before, before}) {
            scene.Click(c.row, Names::kSwitch);
            EXPECT_EQ(scene.Prefs().GetInt(c.key, c.unset), after);
            EXPECT_EQ(scene.SwitchText(c.row), after ? "On" : "Off");
        }
    }
}

TEST(SettingsScreenTest, ThePrivacyAnswerCanBeChangedEitherWay) {
    SettingsScene scene;
    // Stored behind the screen's back, so the row has to be hidden and shown again before its
    // label can be trusted to match.
    TrackingConsent::Store(scene.Prefs(), TrackingStatus::kDenied);
    scene.app->Step(1);
    Element* row = scene.Find(Names::kPrivacyRow);
    row->SetActive(false), row->SetActive(true);  // shows the answer stored now
    EXPECT_EQ(scene.SwitchText(Names::kPrivacyRow), "Off");
    scene.Click(Names::kPrivacyRow, Names::kSwitch);
    EXPECT_TRUE(TrackingConsent::Granted(scene.Prefs()));
    scene.Click(Names::kPrivacyRow, Names::kSwitch);
    EXPECT_FALSE(TrackingConsent::Granted(scene.Prefs()));
    // Granted() being false doesn't tell a refusal from some other status, so the stored status is
    // compared as well.
    EXPECT_EQ(TrackingConsent::Stored(scene.Prefs()), TrackingStatus::kDenied);
}

TEST(SettingsScreenTest, AStyleOrLargerTextRemakesTheScreensAtOnceOnTheSettings) {
    SettingsScene scene;
    scene.Click(Names::kThemeRow, Names::kDark);
    scene.app->Step(30);
    EXPECT_EQ(scene.Prefs().GetInt("theme"), 1);
    EXPECT_EQ(Theme::ActiveStyle(), ThemeStyle::Dark);
    EXPECT_EQ(scene.Screen(), kSettingsScreenId);
    // The new screen marks the style in use.
    EXPECT_NE(scene.Find(Names::kThemeRow, Names::kDark)->FindChild("Check"), nullptr);
    EXPECT_EQ(scene.Find(Names::kThemeRow, Names::kLight)->FindChild("Check"), nullptr);

    Element* label = scene.Find(Names::kSoundRow, "Label");
    // Measured after the style change, so that only the large text switch lies between the two
    // sizes.
    const int before = label->GetComponent<Platform::Text>()->FontSize();
    scene.Click(Names::kLargeTextRow, Names::kSwitch);
    scene.app->Step(30);
    EXPECT_EQ(scene.Prefs().GetInt("large_text"), 1);
    // Found again because the screens were remade; the earlier pointer belongs to the old screen.
    label = scene.Find(Names::kSoundRow, "Label");
    EXPECT_GT(label->GetComponent<Platform::Text>()->FontSize(), before);
    EXPECT_EQ(scene.SwitchText(Names::kLargeTextRow), "On");
    // Puts both choices back to 0 so they don't stay behind in the preferences.
    scene.Prefs().SetInt("theme", 0);
    scene.Prefs().SetInt("large_text", 0);
}

TEST(SettingsScreenTest, ProgressIsResetOnlyOnceConfirmed) {
    SettingsScene scene;
    ASSERT_EQ(GameController::Instance()->LastCompletedLevelNumber(), 29);
    scene.Click(Names::kResetRow, Names::kResetButton);
    Element* confirm = scene.Find(Names::kConfirm);
    ASSERT_TRUE(confirm->ActiveSelf());
    // The rows under the question are out of reach meanwhile.
    Element* sound = scene.Find(Names::kSoundRow, Names::kSwitch);
    EXPECT_FALSE(Platform::Engine::IsInteractable(sound));
    scene.Click(Names::kConfirm, Names::kConfirmNo);
    EXPECT_FALSE(confirm->ActiveSelf());
    EXPECT_TRUE(Platform::Engine::IsInteractable(sound));
    // Gives a reset wrongly started by "no" time to show before the level is read again.
    scene.app->Step(30);
    EXPECT_EQ(GameController::Instance()->LastCompletedLevelNumber(), 29);

    // 40 differs from the 100 an unset volume stands for, so losing the preference in the reset
    // would be noticed.
    scene.Prefs().SetInt(SettingsPreferences::kSoundVolume, 40);
    scene.Click(Names::kResetRow, Names::kResetButton);
    scene.Click(Names::kConfirm, Names::kConfirmYes);
    scene.app->Step(30);
    EXPECT_EQ(GameController::Instance()->LastCompletedLevelNumber(), 0);
    EXPECT_EQ(scene.Screen(), ScreenController::MainScreenId);
    // The settings are the player's, not progress.
    EXPECT_EQ(scene.Prefs().GetInt(SettingsPreferences::kSoundVolume), 40);
}

}  // namespace
}  // namespace Lexora
