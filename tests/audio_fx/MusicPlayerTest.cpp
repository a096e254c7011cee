// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "audio_fx/AudioFxScene.h"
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

// Checks when the music player starts its tracks and which ones it picks, in simulated time and on
// a silent audio device. The scene writes silent clips of chosen lengths, starts an engine on that
// folder and sets the music preference; Create() then adds the player, and must come before Run()
// or Source(). Run() advances in frames of this length and copies new entries of the device's
// history into a list of starts with their times, which the tests compare with the clip lengths.
// The last test uses the engine's default assets instead.
constexpr double kFrame = 0.1;

// The time is read after the frame in which the start appeared in the history, so it is exact only
// to one frame.
struct TrackStart {
    std::string clip;
    double at;
};

struct MusicScene {
    FixtureAssets assets;
    std::unique_ptr<TestEngine> engine;
    SilentAudioDevice* device = nullptr;
    MusicPlayer* player = nullptr;
    std::vector<TrackStart> starts;
    // Number of history entries already copied, kept between calls of Run() so that none is noted
    // twice.
    std::size_t seen = 0;

    /// Tracks of the given lengths in the music folder; music switched on.
    explicit MusicScene(const std::map<std::string, double>& tracks, int musicEnabled = 1) {
        // The clips are written before the engine is created on their folder.
        for (const auto& [name, seconds] : tracks) assets.Clip("music/" + name + ".wav", seconds);
        engine = std::make_unique<TestEngine>(EngineConfig{.assetsDir = assets.root});
        device = static_cast<SilentAudioDevice*>(&AudioDeviceOf(**engine));
        (*engine)->Prefs().SetInt("music_enabled", musicEnabled);
    }
    // The audio source, with its clip if one is given, is in place before the player is added to
    // the same element.
    void Create(const std::string& designTimeClip = {}) {
        Element* e = (*engine)->Canvas().CreateChild("Music");
        auto* source = e->AddComponent<AudioSource>();
        if (!designTimeClip.empty()) source->SetClip(device->LoadClip(designTimeClip));
        player = e->AddComponent<MusicPlayer>();
    }
    // Throws instead of handing out a null reference, so the test fails with a message.
    AudioSource& Source() {
        AudioSource* source = player->audioSource.Get();
        if (!source) throw std::logic_error("the music player has no audio source");
        return *source;
    }
    double Now() { return (*engine)->Time().Time(); }
    /// Runs frames, noting every track start.
    void Run(double seconds) {
        // Rounds to the nearest frame: 1.9 / 0.1 can come out just below 19, and plain truncation
        // would then run 18 frames.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine->Frames(1, kFrame);
            const auto& history = device->History();
            for (; seen < history.size(); ++seen) starts.push_back({history[seen].first, Now()});
        }
    }
};

TEST(MusicPlayer, TheFirstCheckComesTwoSecondsAfterStart) {
    MusicScene scene({{"a", 1.0}, {"b", 1.5}});
    scene.Create();
    scene.Run(kFrame);  // the first frame: Start
    const double started = scene.Now();
    // Nineteen frames end at 1.9 s, one short of the check; the next frame reaches 2.0 s.
    scene.Run(1.9);
    EXPECT_TRUE(scene.starts.empty());
    scene.Run(kFrame);
    ASSERT_EQ(scene.starts.size(), 1u);
    EXPECT_NEAR(scene.starts[0].at - started, 2.0, 1e-6);
}

TEST(MusicPlayer, ADesignTimeClipPlaysAtOnce) {
    MusicScene scene({{"a", 3.0}, {"b", 1.5}});
    scene.Create("music/a");
    scene.Run(0.1);
    ASSERT_EQ(scene.starts.size(), 1u);
    EXPECT_EQ(scene.starts[0].clip, "music/a.wav");
    // Brings the total to 2.1 s, past the check, while the 3 s clip is still playing.
    scene.Run(2.0);
    EXPECT_EQ(scene.starts.size(), 1u) << "the check at 2 s finds it playing";
}

TEST(MusicPlayer, ATrackNeverFollowsItselfAndTheNextStartsWithinFiveSeconds) {
    MusicScene scene({{"a", 1.0}, {"b", 2.5}, {"c", 4.0}});
    scene.Create();
    scene.Run(400);
    // Even with the longest track and the longest wait each time, 4 + 5 = 9 s, 400 s leave room
    // for 44 rounds.
    ASSERT_GT(scene.starts.size(), 40u);
    const std::map<std::string, double> lengths{
        {"music/a.wav", 1.0}, {"music/b.wav", 2.5}, {"music/c.wav", 4.0}};
    std::map<std::string, int> plays;
    for (std::size_t i = 0; i < scene.starts.size(); ++i) {
        ++plays[scene.starts[i].clip];
        if (i == 0) continue;
        const TrackStart& prev = scene.starts[i - 1];
        EXPECT_NE(scene.starts[i].clip, prev.clip) << "start " << i;
        // Silence between the end of one track and the next start. If the 2.5 s track starts at
        // 10.0, the next may start from 12.5 to 17.5; a negative gap would mean a track was cut
        // off.
        const double gap = scene.starts[i].at - (prev.at + lengths.at(prev.clip));
        EXPECT_GE(gap, -1e-6);
        EXPECT_LE(gap, 5.0 + 1e-6);
    }
    // Shows that the choice doesn't settle on two of the three tracks. A clip that never played
    // counts as 0 and fails.
    for (const auto& [clip, length] : lengths) EXPECT_GT(plays[clip], 5) << clip;
}

TEST(MusicPlayer, ASingleTrackRepeats) {
    MusicScene scene({{"solo", 1.0}});
    scene.Create();
    scene.Run(20);
    ASSERT_GE(scene.starts.size(), 3u);
    for (const auto& s : scene.starts) EXPECT_EQ(s.clip, "music/solo.wav");
    // With one clip there is no other to change to, so the rule against repeats gives way.
    EXPECT_EQ(scene.player->GetRandomClip(), scene.player->clips.front());
}

TEST(MusicPlayer, AnEmptySetPlaysNothing) {
    MusicScene scene({});
    scene.Create();
    scene.Run(20);
    EXPECT_TRUE(scene.starts.empty());
    EXPECT_FALSE(scene.player->GetRandomClip());
    // Called directly, since the empty set must also hold when a change is asked for outside the
    // timed check.
    scene.player->ChangeMusic();
    EXPECT_TRUE(scene.device->History().empty());
}

TEST(MusicPlayer, WhileSwitchedOffTheSequenceRunsOnUnheard) {
    MusicScene scene({{"a", 1.0}, {"b", 1.0}}, 0);
    scene.Create();
    scene.Run(20);
    ASSERT_GE(scene.starts.size(), 3u);
    // Starts are still recorded, but each with volume 0.
    for (const auto& [clip, volume] : scene.device->History()) EXPECT_EQ(volume, 0.f) << clip;
}

TEST(MusicPlayer, ChangeMusicSkipsToAnotherTrackAtOnce) {
    MusicScene scene({{"a", 30.0}, {"b", 30.0}, {"c", 30.0}});
    scene.Create();
    scene.Run(2.2);
    ASSERT_EQ(scene.starts.size(), 1u);
    // No frame runs inside the loop, so the new track must start within the call. Ten rounds make
    // luck unlikely: an even pick among all three, the current one included, would pass only about
    // 1.7% of the time, (2/3)^10.
    for (int i = 0; i < 10; ++i) {
        const std::string before = scene.Source().Clip()->AssetPath();
        scene.player->ChangeMusic();
        const auto* now = scene.device->CurrentMusic();
        ASSERT_TRUE(now);
        EXPECT_NE(now->clip, before);
    }
}

TEST(MusicPlayer, TheSwitchStoresOneMinusItsValueMutesAndClicks) {
    MusicScene scene({{"a", 30.0}, {"b", 30.0}});
    // The switch clicks through the sound manager, which needs its cue clips and sound switched
    // on.
    scene.assets.AllCues();
    (*scene.engine)->Prefs().SetInt("sound_enabled", 1);
    (*scene.engine)->Canvas().CreateChild("Sound")->AddComponent<SoundManager>();
    Element* switchElement = (*scene.engine)->Canvas().CreateChild("MusicToggle");
    auto* picture = switchElement->AddComponent<Image>();
    scene.Create();
    scene.player->musicToggle = switchElement->AddComponent<Button>();
    scene.player->musicOn = Sprites::Get("check");
    scene.player->musicOff = Sprites::Get("disc");
    // Runs past the check at 2 s so that a track is playing before the switch is used.
    scene.Run(2.2);
    ASSERT_TRUE(scene.device->CurrentMusic());
    ASSERT_FALSE(scene.Source().Mute());

    scene.player->ToggleMusic();
    EXPECT_EQ((*scene.engine)->Prefs().GetInt("music_enabled"), 0);
    EXPECT_TRUE(scene.Source().Mute());
    // The track stays current at volume 0 rather than being stopped, so switching back on can be
    // heard at once.
    EXPECT_EQ(scene.device->CurrentMusic()->volume, 0.f);
    EXPECT_EQ(scene.device->History().back().first, "sounds/button-low.wav");
    EXPECT_EQ(picture->GetSprite(), Sprites::Get("disc"));

    scene.player->ToggleMusic();
    EXPECT_EQ((*scene.engine)->Prefs().GetInt("music_enabled"), 1);
    EXPECT_FALSE(scene.Source().Mute());
    EXPECT_EQ(scene.device->CurrentMusic()->volume, 1.f);
    EXPECT_EQ(picture->GetSprite(), Sprites::Get("check"));
}

TEST(MusicPlayer, TheShippedTracksAreAllFoundInTheMusicFolder) {
    TestEngine engine;
    auto* player = engine->Canvas().CreateChild("Music")->AddComponent<MusicPlayer>();
    engine.Frames(1);
    ASSERT_GE(player->clips.size(), 3u);
    for (const auto& clip : player->clips) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(clip->AssetPath().rfind("music/", 0), 0u);
        EXPECT_GE(clip->Length(), 30.0) << clip->Name();
        EXPECT_LE(clip->Length(), 60.0) << clip->Name();
    }
}

}  // namespace
