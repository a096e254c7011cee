// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects and music in the composed game scene: each has its own switch and volume,
// and neither reaches the other.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/GameSceneHarness.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/Preferences.h"
#include "platform/SilentAudioDevice.h"
#include "platform/audio/WavFixture.h"

using namespace Lexora;
using namespace Lexora::Testing;

namespace {

/// The game fixture with a cue clip and a long music track.
struct AudioAssets {
    std::string root = MakeTempDir("audio-assets");
    AudioAssets() {
        std::filesystem::copy(kGameFixture, root, std::filesystem::copy_options::recursive);
        WriteSilentWav(root, "sounds/button.wav", 0.5);
        WriteSilentWav(root, "sounds/button-low.wav", 0.5);
        WriteSilentWav(root, "music/track.wav", 600);
    }
    ~AudioAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

struct AudioScene {
    AudioAssets assets;
    DataFolder data;
    GameSceneHarness game{data.path, assets.root};
    Platform::SilentAudioDevice& device =
        static_cast<Platform::SilentAudioDevice&>(Platform::AudioDeviceOf(game.Eng()));

    AudioScene() { game.Seconds(MusicPlayer::kFirstCheck + 0.5); }

    /// The volume the next cue starts at.
    float CueVolume() {
        SoundManager::PlaySound("button");
        return device.History().back().second;
    }
    float MusicVolume() {
        const auto* music = device.CurrentMusic();
        return music ? music->volume : -1.f;
    }
    Platform::Preferences& Prefs() { return game.Eng().Prefs(); }
};

TEST(AudioChannels, MusicOffLeavesTheCuesAndSoundOffLeavesTheMusic) {
    AudioScene scene;
    ASSERT_FLOAT_EQ(scene.MusicVolume(), 1.f) << "a new player hears the music";
    ASSERT_FLOAT_EQ(scene.CueVolume(), 1.f);

    // What the top bar's switches and the settings screen's both call.
    MusicPlayer& music = Live(MusicPlayer::instance.Get());
    SoundManager& sound = Live(SoundManager::instance.Get());
    music.ToggleMusic();
    EXPECT_EQ(scene.Prefs().GetInt(MusicPlayer::kPreferenceKey), 0);
    EXPECT_FLOAT_EQ(scene.MusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(scene.CueVolume(), 1.f) << "a cue with the music off is heard";

    music.ToggleMusic();
    sound.ToggleSFX();
    EXPECT_EQ(scene.Prefs().GetInt(SoundManager::kPreferenceKey), 0);
    EXPECT_FLOAT_EQ(scene.CueVolume(), 0.f);
    EXPECT_FLOAT_EQ(scene.MusicVolume(), 1.f) << "the music with the sound off is heard";
}

TEST(AudioChannels, VolumesFollowThePreferencesLiveAndSeparately) {
    AudioScene scene;
    // As the settings screen's sliders store them, and through the audio's own calls.
    scene.Prefs().SetInt(SoundManager::kVolumeKey, 40);
    scene.game.Frames(1);
    EXPECT_FLOAT_EQ(scene.CueVolume(), 0.4f);
    EXPECT_FLOAT_EQ(scene.MusicVolume(), 1.f);

    Live(MusicPlayer::instance.Get()).SetVolume(25);
    EXPECT_FLOAT_EQ(scene.MusicVolume(), 0.25f) << "a playing track changes at once";
    EXPECT_FLOAT_EQ(scene.CueVolume(), 0.4f);

    Live(SoundManager::instance.Get()).SetVolume(250);
    EXPECT_EQ(scene.Prefs().GetInt(SoundManager::kVolumeKey), 100) << "kept in range";
    Live(MusicPlayer::instance.Get()).SetVolume(-5);
    EXPECT_FLOAT_EQ(scene.MusicVolume(), 0.f);
}

}  // namespace
