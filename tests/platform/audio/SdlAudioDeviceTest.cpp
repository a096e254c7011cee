// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace Lexora::Platform;

namespace {

// Runs on SDL's dummy audio driver, which mixes in real time without a sound card.
struct SdlAudio : ::testing::Test {
    // Members are destroyed in reverse order, so the device goes first, while the assets and log
    // handed to Open still exist.
    TextAssets assets{LEXORA_ASSETS_DIR};
    Log log;
    std::unique_ptr<Sdl::SdlAudioDevice> device;
    void SetUp() override {
        // A driver named in the environment wins, so the tests can also run on another one. The
        // hint has to be set before Open, because SDL picks its driver when audio starts.
        if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        device = Sdl::SdlAudioDevice::Open(assets, log);
        // Skipping in SetUp keeps the test body from running, which is why the tests use device
        // without a null check.
        if (!device)
            GTEST_SKIP() << "no audio driver: " << (log.Lines().empty() ? "" : log.Lines().back());
    }
    // Polls every 5 ms for at most 400 rounds, about two seconds, so a voice that never ends fails
    // the test instead of hanging it.
    bool WaitUntilSilent(VoiceId voice) {
        for (int i = 0; i < 400 && device->IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !device->IsPlaying(voice);
    }
};

TEST_F(SdlAudio, EffectsOverlapAndEnd) {
    const ClipHandle click = device->LoadClip("sounds/button");
    ASSERT_TRUE(click);
    const VoiceId a = device->PlayEffect(*click, 1, false);
    const VoiceId b = device->PlayEffect(*click, 0, false);
    // 0 is what a refused play returns, so it can never count as a voice.
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, a);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    EXPECT_TRUE(WaitUntilSilent(a));
    EXPECT_TRUE(WaitUntilSilent(b));
}

TEST_F(SdlAudio, MoreCuesThanVoicesMakeTheOldestGiveWay) {
    const ClipHandle chime = device->LoadClip("sounds/iap");
    std::vector<VoiceId> voices;
    // One play more than there are channels, so just the first voice has to give way. The clip
    // must outlast this loop, or the first voice would have ended by itself.
    for (int i = 0; i < Sdl::SdlAudioDevice::kChannels + 1; ++i)
        voices.push_back(device->PlayEffect(*chime, 0, false));
    EXPECT_FALSE(device->IsPlaying(voices.front()));
    EXPECT_TRUE(device->IsPlaying(voices.back()));
}

TEST_F(SdlAudio, MusicStreamsOggOnOneChannel) {
    const ClipHandle meadow = device->LoadClip("music/meadow");
    const ClipHandle lanterns = device->LoadClip("music/lanterns");
    ASSERT_TRUE(meadow && lanterns);
    EXPECT_NEAR(meadow->Length(), 44.667, 0.01);
    const VoiceId first = device->PlayMusic(*meadow, 0, false);
    EXPECT_TRUE(device->IsPlaying(first));
    const VoiceId second = device->PlayMusic(*lanterns, 0, false);
    // Nothing stopped the first piece: starting the second one ended it, and without any wait.
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));
}

TEST_F(SdlAudio, AnUndecodableFileIsRefusedAtPlayTime) {
    // The header reader accepts the clip; the mixer, which decodes it, is the one to refuse.
    const AudioClip fake("sounds/fake.wav", "/nonexistent/fake.wav", 1.0);
    EXPECT_EQ(device->PlayEffect(fake, 1, false), 0u);
    EXPECT_EQ(device->PlayMusic(fake, 1, false), 0u);
    // Each refused call logs its own line, so the same clip failing twice gives two.
    EXPECT_EQ(log.Count("fake.wav"), 2u);
}

}  // namespace
