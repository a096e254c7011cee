// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output opens on a thread: until then (and for good when it cannot open) voices
// keep their timing on a silent device, the music moves to the output once it is open, and
// a failed open is said once in the log.

#include <SDL.h>
#include <gtest/gtest.h>

#include <future>

#include "platform/sdl/OpeningAudioDevice.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Platform::Sdl::OpeningAudioDevice;

namespace {

struct OpeningAudio : ::testing::Test {
    Lexora::Testing::TestEngine engine{{.assetsDir = "assets"}};
    // Chooses SDL's dummy driver unless the environment names one, so the tests need no sound
    // card. The hint has to be set before an output is opened.
    void SetUp() override {
        if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Counts matching lines in the whole log, so a failure reported twice shows up as 2.
    int NoSoundLines() {
        int n = 0;
        for (const auto& line : engine->GetLog().Lines())
            n += line.find("No sound: ") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(OpeningAudio, WithoutAnOutputVoicesKeepTheirTimingAndTheFailureIsSaidOnce) {
    OpeningAudioDevice device(engine->Assets(), engine->Time(), engine->GetLog(),
                              [](std::string& error) {
                                  // Stands in for opening the output: the text given here is the
                                  // reason for the failure, and false reports it.
                                  error = "no sound card";
                                  return false;
                              });
    // Without this wait, the check below could pass merely because the opening had not finished.
    device.WaitUntilOpened();
    EXPECT_FALSE(device.Audible());
    const ClipHandle click = device.LoadClip("sounds/button");
    ASSERT_TRUE(click);
    const VoiceId voice = device.PlayEffect(*click, 1, false);
    EXPECT_TRUE(device.IsPlaying(voice));
    // Reckons with sixty frames a second. The cast rounds down, and the two extra frames carry the
    // clock past the clip's end.
    engine.Frames(static_cast<int>(click->Length() * 60) + 2);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(NoSoundLines(), 1);
}

TEST_F(OpeningAudio, MusicStartedBeforeTheOutputOpensMovesToIt) {
    std::promise<void> go;
    // Holds the opener back until the test lets it go, so the voices below surely start before the
    // output is open. A shared future can be copied into the lambda.
    auto started = go.get_future().share();
    bool opened = false;
    OpeningAudioDevice device(engine->Assets(), engine->Time(), engine->GetLog(),
                              [started, &opened](std::string& error) {
                                  started.wait();
                                  opened = Sdl::SdlAudioDevice::OpenOutput(error);
                                  return opened;
                              });
    const ClipHandle track = device.LoadClip("music/meadow");
    const ClipHandle click = device.LoadClip("sounds/button");
    ASSERT_TRUE(track && click);
    const VoiceId music = device.PlayMusic(*track, 0.5f, true);
    const VoiceId effect = device.PlayEffect(*click, 1, false);
    // The opener is still blocked, so getting this far shows that neither loading nor playing
    // waits for the output.
    EXPECT_FALSE(device.Audible());  // still opening: nothing waited for it
    EXPECT_TRUE(device.IsPlaying(music));
    // Must come before WaitUntilOpened, which would otherwise wait for an opener that is itself
    // waiting.
    go.set_value();
    device.WaitUntilOpened();
    // The flag is written by the opener and read only after the wait. A machine whose driver
    // cannot open skips the rest.
    if (!opened) GTEST_SKIP() << "no audio driver";
    EXPECT_TRUE(device.Audible());
    EXPECT_TRUE(device.IsPlaying(music)) << "the same voice, now on the output";
    // No engine frame has run since the effect began, so its time on the frame clock is not up.
    EXPECT_TRUE(device.IsPlaying(effect));
    // The id handed out before the move must still control the voice on the output.
    device.SetVolume(music, 0);
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
    EXPECT_EQ(NoSoundLines(), 0);
}

}  // namespace
