// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "audio_fx/AudioFxScene.h"
#include "audio_fx/ParticleSoundPlayer.h"
#include "platform/Preferences.h"
#include "platform/SilentAudioDevice.h"

using namespace Lexora;
using namespace Lexora::Platform;
using Lexora::Testing::FixtureAssets;
using Lexora::Testing::TestEngine;

namespace {

// Drives a ParticleSoundPlayer with a real ParticleEmitter on a test engine and judges it by the
// clips and volumes that a silent audio device records. Build comes first in each test, because it
// makes the clips, the emitter and the player. Launch then changes the particle count, and the
// next engine frame lets the player compare that count with the one it last saw.
struct Fireworks : ::testing::Test {
    FixtureAssets assets;
    // The engine needs assets.root and device needs the engine, so these members must stay in this
    // order.
    TestEngine engine{{.assetsDir = assets.root}};
    SilentAudioDevice* device = static_cast<SilentAudioDevice*>(&AudioDeviceOf(*engine));
    ParticleEmitter* rocket = nullptr;
    ParticleSoundPlayer* player = nullptr;

    void Build(int soundEnabled) {
        assets.Clip("sounds/launch.wav", 0.2);
        assets.Clip("sounds/blast.wav", 0.2);
        engine->Prefs().SetInt("sound_enabled", soundEnabled);
        // The emitter comes first in the tree, so the player reads the count of this frame.
        rocket = engine->Canvas().CreateChild("Rocket")->AddComponent<ParticleEmitter>();
        player = engine->Canvas().CreateChild("Sounds")->AddComponent<ParticleSoundPlayer>();
        player->particleSystemRocket = rocket;
        player->a_clipsRocket = {device->LoadClip("sounds/launch")};
        player->a_clipsBlast = {device->LoadClip("sounds/blast")};
        // A frame with no particles gives the player 0 as its starting count.
        engine.Frames(1);
    }
    /// Adds particles that live for the given time.
    void Launch(int count, float lifetime) {
        // Equal bounds make the lifetime exact instead of random.
        rocket->MutableSettings().lifetimeMin = rocket->MutableSettings().lifetimeMax = lifetime;
        rocket->Emit(count);
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const auto& [clip, volume] : device->History()) out.push_back(clip);
        return out;
    }
};

TEST_F(Fireworks, ARisingCountLaunchesAFallingOneBurstsAndASteadyOneIsQuiet) {
    Build(1);
    Launch(2, 0.25f);
    Launch(1, 10);
    engine.Frames(1);  // 0 -> 3
    EXPECT_EQ(Heard(), std::vector<std::string>{"sounds/launch.wav"});
    engine.Frames(1);  // 3 -> 3
    EXPECT_EQ(Heard(), std::vector<std::string>{"sounds/launch.wav"});
    // With the two frames above this makes sixteen, which must outlast 0.25 s but not 10 s.
    engine.Frames(14);  // 3 -> 1 once the short-lived two die
    ASSERT_EQ(rocket->ParticleCount(), 1);
    // Two particles die, yet the fall adds a single blast.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sounds/launch.wav", "sounds/blast.wav"}));
    EXPECT_EQ(player->_numberOfParticles, 1);
}

TEST_F(Fireworks, AtMostOneSoundAFrameAndNoneHeardWithSoundOff) {
    Build(0);
    Launch(40, 10);
    engine.Frames(1);
    // Forty new particles start one sound, and it is recorded even at volume 0.
    ASSERT_EQ(device->History().size(), 1u);
    EXPECT_EQ(device->History().front().second, 0.f);
    engine->Prefs().SetInt("sound_enabled", 1);
    player->SetEnabled(false);
    player->SetEnabled(true);  // enabling again re-reads the switch
    Launch(1, 10);
    engine.Frames(1);
    EXPECT_EQ(device->History().back().second, 1.f);
}

}  // namespace
