// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/AudioSource.h"
#include "platform/Element.h"
#include "platform/SilentAudioDevice.h"
#include "platform/audio/WavFixture.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::MakeTempDir;
using Lexora::Testing::TestEngine;
using Lexora::Testing::WriteSilentWav;

namespace {

// Assets with clips of known lengths; frames of 0.1 s keep the arithmetic exact enough.
struct AudioScene : ::testing::Test {
    // Must stay above the engine, whose initialiser reads this path.
    std::string assets = MakeTempDir("audio-assets");
    TestEngine engine{{.assetsDir = assets}};
    SilentAudioDevice* device = nullptr;
    static constexpr double kFrame = 0.1;

    // The clips are written after the engine is built but before a test can load one.
    AudioScene() {
        WriteSilentWav(assets, "sounds/short.wav", 0.5);
        WriteSilentWav(assets, "sounds/long.wav", 2.0);
        WriteSilentWav(assets, "music/theme.wav", 1.0);
        // The cast is unchecked. It holds because the engine starts without a device of its own,
        // so AudioDeviceOf supplies the silent one, as the last test in this file shows.
        device = static_cast<SilentAudioDevice*>(&AudioDeviceOf(*engine));
    }
    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    ~AudioScene() override {
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }
    // Each source gets an element of its own, so disabling or destroying one leaves the others
    // alone.
    AudioSource* NewSource() {
        return engine->Canvas().CreateChild("source")->AddComponent<AudioSource>();
    }
    void Frames(int n) { engine.Frames(n, kFrame); }
};

TEST_F(AudioScene, ClipsLoadOnceByPathWithOrWithoutExtension) {
    const ClipHandle clip = device->LoadClip("sounds/long");
    ASSERT_TRUE(clip);
    // The name drops folder and extension, while the asset path gains the extension that the
    // caller left out.
    EXPECT_EQ(clip->Name(), "long");
    EXPECT_EQ(clip->AssetPath(), "sounds/long.wav");
    EXPECT_NEAR(clip->Length(), 2.0, 1e-9);
    // Equal handles mean the same clip: both spellings lead to one loaded file.
    EXPECT_EQ(device->LoadClip("sounds/long.wav"), clip);
}

TEST_F(AudioScene, AMissingOrUnreadableClipIsNullWithOneLogLine) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load reads it.
    std::ofstream(assets + "/sounds/broken.wav") << "not a wave file";
    EXPECT_FALSE(device->LoadClip("sounds/nothing"));
    EXPECT_EQ(engine->GetLog().Count("sounds/nothing"), 1u);
    EXPECT_FALSE(device->LoadClip("sounds/broken"));
    EXPECT_EQ(engine->GetLog().Count("sounds/broken.wav"), 1u);
    // A path that climbs out of the assets folder gives no clip either.
    EXPECT_FALSE(device->LoadClip("../outside"));
}

TEST_F(AudioScene, TheSourcePlaysForExactlyTheClipLengthOnTheFrameClock) {
    AudioSource* source = NewSource();
    source->SetClip(device->LoadClip("sounds/short"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 0.5 s, so it must still play after four frames and be over on the fifth.
    Frames(4);  // 0.4 s
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);  // 0.5 s
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioScene, SoundsRunOnWhileTheGameIsPaused) {
    AudioSource* source = NewSource();
    source->SetClip(device->LoadClip("sounds/short"));
    source->Play();
    // Unlike the animator, voices run on unscaled time: five frames end the 0.5 s clip even at
    // time scale 0.
    engine->Time().SetTimeScale(0);
    Frames(5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioScene, OneShotsOverlapAndLeaveTheSourceClipAlone) {
    AudioSource* source = NewSource();
    const ClipHandle shortClip = device->LoadClip("sounds/short");
    source->PlayOneShot(shortClip);
    Frames(2);
    source->PlayOneShot(shortClip);
    // IsPlaying speaks for the source's own clip started with Play; one-shots do not count, though
    // the device lists both as voices.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device->PlayingVoices().size(), 2u);
    // Now at 0.5 s. The first shot ends here, while the second began at 0.2 s and runs until 0.7
    // s.
    Frames(3);
    EXPECT_EQ(device->PlayingVoices().size(), 1u);
}

TEST_F(AudioScene, MuteSilencesWhatPlaysWithoutStoppingIt) {
    AudioSource* source = NewSource();
    source->SetVolume(0.5f);
    source->SetClip(device->LoadClip("sounds/long"));
    source->Play();
    source->PlayOneShot(device->LoadClip("sounds/short"), 0.5f);
    source->SetMute(true);
    for (const auto& voice : device->PlayingVoices()) EXPECT_EQ(voice.volume, 0.f) << voice.clip;
    EXPECT_TRUE(source->IsPlaying());
    // A one-shot started under mute still gets a voice, at volume 0, and must keep its intended
    // volume for the unmute below.
    source->PlayOneShot(device->LoadClip("sounds/short"));
    EXPECT_EQ(device->History().back().second, 0.f);
    source->SetMute(false);
    std::vector<float> volumes;
    for (const auto& voice : device->PlayingVoices()) volumes.push_back(voice.volume);
    // In the order they started: the clip at the source's 0.5, the first shot at 0.5 * 0.5 = 0.25,
    // and the second at 0.5 * 1 = 0.5. Binary floats hold these values exactly, so comparing with
    // == works.
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f, 0.5f}));
}

TEST_F(AudioScene, LoopingKeepsPlayingUntilStopped) {
    AudioSource* source = NewSource();
    source->SetClip(device->LoadClip("sounds/short"));
    source->SetLoop(true);
    source->Play();
    // Three seconds, six times the clip's length.
    Frames(30);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioScene, TheMusicChannelHoldsOneSourceAtATime) {
    AudioSource* first = NewSource();
    AudioSource* second = NewSource();
    for (AudioSource* s : {first, second}) {
        s->SetMusic(true);
        s->SetClip(device->LoadClip("music/theme"));
    }
    first->Play();
    // The second source takes the channel over, which stops the first without a call to its Stop.
    second->Play();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    ASSERT_TRUE(device->CurrentMusic());
    EXPECT_TRUE(device->CurrentMusic()->music);
    // The theme lasts 1.0 s. Its end must clear the channel as well as the source's playing state.
    Frames(10);
    EXPECT_FALSE(second->IsPlaying()) << "a finished track reports not playing";
    EXPECT_FALSE(device->CurrentMusic());
}

TEST_F(AudioScene, DisablingOrDestroyingTheSourceStopsIt) {
    AudioSource* source = NewSource();
    source->SetClip(device->LoadClip("sounds/long"));
    source->Play();
    source->PlayOneShot(device->LoadClip("sounds/long"));
    // Disabling stops the source's clip and its one-shots at once; no frame runs before the check.
    source->GetElement()->SetActive(false);
    EXPECT_TRUE(device->PlayingVoices().empty());
    source->GetElement()->SetActive(true);
    source->Play();
    source->GetElement()->Destroy();
    // After Destroy the voices have to be gone only once a frame has run, unlike the disabling
    // above.
    Frames(1);
    EXPECT_TRUE(device->PlayingVoices().empty());
}

TEST(AudioSourceWithoutDevice, ASilentDeviceStandsInWhenTheBackendGaveNone) {
    TestEngine engine;
    // The engine has no device until AudioDeviceOf is first called. That call puts the silent one
    // in place, which is why Audio() is no longer null below.
    ASSERT_EQ(engine->Audio(), nullptr);
    auto* source = engine->Canvas().CreateChild("s")->AddComponent<AudioSource>();
    source->SetClip(AudioDeviceOf(*engine).LoadClip("sounds/coin"));
    source->Play();
    ASSERT_NE(engine->Audio(), nullptr);
    // Not audible, yet the source reports playing: the silent device keeps the timing without
    // making a sound.
    EXPECT_FALSE(engine->Audio()->Audible());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
