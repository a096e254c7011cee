// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "audio_fx/AudioFxScene.h"
#include "audio_fx/ButtonSoundScript.h"
#include "audio_fx/CoinSounds.h"
#include "audio_fx/FlairTextContainer.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/SilentAudioDevice.h"
#include "platform/Sprite.h"

using namespace Lexora;
using namespace Lexora::Platform;
using Lexora::Testing::FixtureAssets;
using Lexora::Testing::TestEngine;

namespace {

// Sets up a SoundManager with its switch on a test engine and reads what it plays from the history
// of a silent audio device, where muted cues also appear, at volume 0. Most tests build one
// SoundScene and then call the static PlaySound, which finds the manager without being given one.
// The stored sound_enabled value has to be in place before the manager starts, so it is a
// constructor argument. The test of repeated scene loads builds its own engine, because it needs
// the managers to come from a registered scene.
struct SoundScene {
    TestEngine engine;
    SilentAudioDevice* device;
    SoundManager* manager = nullptr;
    Image* toggle = nullptr;
    const Sprite* on = Sprites::Get("check");
    const Sprite* off = Sprites::Get("disc");

    // With the default of -1 the preference is not written, so a test can start with the key
    // absent. 0 and 1 are stored as they are.
    explicit SoundScene(EngineConfig config = {}, int soundEnabled = -1)
        : engine(std::move(config)) {
        device = static_cast<SilentAudioDevice*>(&AudioDeviceOf(*engine));
        if (soundEnabled >= 0) engine->Prefs().SetInt("sound_enabled", soundEnabled);
        Element* switchElement = engine->Canvas().CreateChild("SfxToggle");
        toggle = switchElement->AddComponent<Image>();
        manager = engine->Canvas().CreateChild("SoundManager")->AddComponent<SoundManager>();
        manager->sfxToggle = switchElement->AddComponent<Button>();
        manager->sfxOn = on;
        manager->sfxOff = off;
        // The manager's fields are set after it is added, so this frame must come last for it to
        // start with its switch and sprites in place.
        engine.Frames(1);
    }
    std::size_t Played() const { return device->History().size(); }
    /// What the last PlaySound started: the clip and its volume.
    std::pair<std::string, float> Last() const { return device->History().back(); }
};

TEST(SoundManager, CueIdsPlayTheirClipsAndNothingElsePlaysAnything) {
    SoundScene scene;
    struct Case {
        const char* id;
        const char* clip;  // null: nothing plays
    };
    // Ids are matched exactly, including case and spaces. They are not clip names either: success
    // plays success2.wav, while the id success2 plays nothing.
    const Case cases[] = {
        {"button", "sounds/button.wav"},
        {"shake", "sounds/shake.wav"},
        {"success", "sounds/success2.wav"},
        {"shake-alt", "sounds/shake-alt.wav"},
        {"extraFound", "sounds/extraFound.wav"},
        {"button-low", "sounds/button-low.wav"},
        {"flair-text", "sounds/flair-text2.wav"},
        {"coin", "sounds/coin.wav"},
        {"iap", "sounds/iap.wav"},
        {"hint", "sounds/hint.wav"},
        {"Success", nullptr},
        {"success2", nullptr},
        {"flair-text2", nullptr},
        {"BUTTON", nullptr},
        {"coin ", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id ? c.id : "(null)");
        // The history grows through the whole loop, so each case compares with the count just
        // before its call.
        const std::size_t before = scene.Played();
        SoundManager::PlaySound(c.id);
        if (c.clip) {
            ASSERT_EQ(scene.Played(), before + 1);
            EXPECT_EQ(scene.Last().first, c.clip);
        } else {
            EXPECT_EQ(scene.Played(), before);
        }
    }
    EXPECT_TRUE(scene.engine->GetLog().Lines().empty())
        << "unknown ids are ignored without a message";
}

TEST(SoundManager, TheShippedCuesAreAllThereAndShort) {
    // The slots are static, and it is the manager in this scene that fills them.
    SoundScene scene;
    for (const auto* slot :
         {&SoundManager::buttonSound, &SoundManager::shakeSound, &SoundManager::successSound,
          &SoundManager::shakeAltSound, &SoundManager::extraFoundSound,
          &SoundManager::buttonLowSound, &SoundManager::flairTextSound, &SoundManager::coinSound,
          &SoundManager::iapSound, &SoundManager::hintSound}) {
        // An empty slot must stop the test here, since the next lines look into the clip.
        ASSERT_TRUE(*slot);
        EXPECT_GT((*slot)->Length(), 0.05);
        EXPECT_LT((*slot)->Length(), 2.5) << (*slot)->Name();
    }
}

TEST(SoundManager, CuesOverlapRatherThanCutEachOtherOff) {
    SoundScene scene;
    SoundManager::PlaySound("success");
    // The first cue must still be sounding after these six frames for the overlap to show.
    scene.engine.Frames(6);
    SoundManager::PlaySound("success");
    SoundManager::PlaySound("coin");
    // Two voices of the same clip and one coin: repeating a cue adds a voice and does not restart
    // the old one.
    EXPECT_EQ(scene.device->PlayingVoices().size(), 3u);
}

TEST(SoundManager, AMissingClipLeavesItsSlotEmptyAndItsIdSilent) {
    FixtureAssets assets;
    assets.AllCues();
    // Removed before the scene is built, because the manager looks for its clips while it is being
    // set up.
    std::filesystem::remove(assets.root + "/sounds/coin.wav");
    SoundScene scene({.assetsDir = assets.root});
    EXPECT_FALSE(SoundManager::coinSound);
    // Counted before anything is played, so the one message comes from loading and not from the
    // cue.
    EXPECT_EQ(scene.engine->GetLog().Count("sounds/coin"), 1u);
    SoundManager::PlaySound("coin");
    EXPECT_EQ(scene.Played(), 0u);
    // A cue whose clip is present still plays, so one missing file does not silence the rest.
    SoundManager::PlaySound("hint");
    EXPECT_EQ(scene.Played(), 1u);
}

TEST(SoundManager, TheSwitchStoresOneMinusItsValueAndMutesTheCues) {
    struct Case {
        int stored;  // -1: key absent, which reads as 0
        bool mutedAtStart;
        int storedAfterToggle;
        float clickVolume;  // the switch's own click: heard only when turning sound on
    };
    // An absent key behaves like a stored 0: muted at first, then 1 after the toggle. A stored 1
    // goes the other way, to 0.
    for (const Case& c : {Case{-1, true, 1, 1.f}, Case{0, true, 1, 1.f}, Case{1, false, 0, 0.f}}) {
        SCOPED_TRACE(c.stored);
        SoundScene scene({}, c.stored);
        AudioSource* source = SoundManager::audioSrc.Get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->Mute(), c.mutedAtStart);
        EXPECT_EQ(scene.toggle->GetSprite(), c.mutedAtStart ? scene.off : scene.on);
        SoundManager::PlaySound("coin");
        EXPECT_EQ(scene.Last().second, c.mutedAtStart ? 0.f : 1.f)
            << "a muted cue still plays, unheard";

        scene.manager->ToggleSFX();
        EXPECT_EQ(scene.engine->Prefs().GetInt("sound_enabled"), c.storedAfterToggle);
        EXPECT_EQ(source->Mute(), c.storedAfterToggle == 0);
        // The click's volume follows the new state, so the mute has to change before the click is
        // played. Going from 0 to 1 it is heard at 1, going from 1 to 0 it is recorded at 0.
        EXPECT_EQ(scene.Last(),
                  std::make_pair(std::string("sounds/button-low.wav"), c.clickVolume));
        EXPECT_EQ(scene.toggle->GetSprite(), c.storedAfterToggle ? scene.on : scene.off);
    }
}

TEST(SoundManager, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    TestEngine engine;
    engine->RegisterScene("Main_Grid", {.build = [](Element& canvas) {
                              Element* audio = canvas.CreateChild("Audio");
                              audio->AddComponent<SoundManager>();
                              audio->AddComponent<MusicPlayer>();
                          }});
    engine->LoadScene("Main_Grid");
    engine.Frames(2);
    SoundManager* first = SoundManager::instance.Get();
    MusicPlayer* firstMusic = MusicPlayer::instance.Get();
    ASSERT_TRUE(first && firstMusic);
    // Being under the persistent root is what carries the manager over the next scene load.
    EXPECT_TRUE(first->GetElement()->IsDescendantOf(&engine->PersistentRoot()));

    // This builds a second Audio element with its own manager and music player, which must give
    // way to the first pair.
    engine->LoadScene("Main_Grid");
    engine.Frames(2);
    EXPECT_EQ(SoundManager::instance.Get(), first);
    EXPECT_EQ(MusicPlayer::instance.Get(), firstMusic);
    // The static source must still be the first manager's. A copy that replaced it before removing
    // itself would leave the cues without a source.
    EXPECT_EQ(SoundManager::audioSrc.Get(), first->GetElement()->GetComponent<AudioSource>());
    std::vector<SoundManager*> managers;
    // Both trees are searched into one list, so a leftover copy in the scene or beside the
    // survivor would show up.
    engine->Canvas().GetComponentsInChildren(managers, true);
    engine->PersistentRoot().GetComponentsInChildren(managers, true);
    EXPECT_EQ(managers, std::vector<SoundManager*>{first});
    SoundManager::PlaySound("coin");
    EXPECT_EQ(static_cast<SilentAudioDevice*>(engine->Audio())->History().size(), 1u);
}

TEST(CueTriggers, EachPlaysItsCue) {
    SoundScene scene;
    Element* e = scene.engine->Canvas().CreateChild("triggers");
    // The trigger components are given no manager, so each must reach the one in the scene by
    // itself.
    e->AddComponent<ButtonSoundScript>()->PlaySFX();
    EXPECT_EQ(scene.Last().first, "sounds/button-low.wav");
    e->AddComponent<CoinSounds>()->PlaySFX();
    EXPECT_EQ(scene.Last().first, "sounds/coin.wav");
    e->AddComponent<FlairTextContainer>()->PlaySFX();
    EXPECT_EQ(scene.Last().first, "sounds/flair-text2.wav");
}

}  // namespace
