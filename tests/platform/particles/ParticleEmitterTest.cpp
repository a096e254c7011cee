// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/ParticleEmitter.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

// Seconds per simulated frame; 20 frames make one second, which the frame counts below rely on.
constexpr double kFrame = 0.05;

// The initializers depend on one another, so the order of declaration matters: the host needs the
// engine, and the emitter needs the host.
struct EmitterScene : ::testing::Test {
    TestEngine engine;
    Element* host = engine->Canvas().CreateChild("host");
    ParticleEmitter* emitter = host->AddComponent<ParticleEmitter>();

    void Frames(int n) { engine.Frames(n, kFrame); }
    /// Particles that stay where they are born, for placement checks.
    void StandStill() {
        ParticleSettings& s = emitter->MutableSettings();
        s.speedMin = s.speedMax = 0;
        s.gravity = {0, 0};
        // Equal bounds take the randomness out of a setting, and 10 seconds outlasts the checks
        // that use this.
        s.lifetimeMin = s.lifetimeMax = 10;
        s.fadeIn = 0;
    }
    // Averages the vertices of the finished draw list instead of reading particle positions, so
    // the element's own placement is included. It stands for the particles' centre because the
    // emitter is the one thing these scenes draw. An empty list gives a zero vector rather than a
    // division by zero.
    Vec2 DrawnCentre() {
        DrawList list;
        BuildDrawList(*engine, list);
        Vec2 sum;
        std::size_t n = 0;
        for (const auto& batch : list.batches)
            for (const auto& v : batch.vertices) {
                sum += v.position;
                ++n;
            }
        return n ? sum / static_cast<float>(n) : Vec2{};
    }
};

TEST_F(EmitterScene, EmitAddsExactlyThatManyUpToTheCap) {
    emitter->Emit(10);
    EXPECT_EQ(emitter->ParticleCount(), 10);
    // Emit adds particles by hand and does not start the timed emission.
    EXPECT_FALSE(emitter->IsEmitting());
    // With 10 alive and a cap of 12, the next request for 10 has room for just 2.
    emitter->MutableSettings().maxParticles = 12;
    emitter->Emit(10);
    EXPECT_EQ(emitter->ParticleCount(), 12);
}

TEST_F(EmitterScene, ParticlesFadeAndShrinkThenDieAtTheEndOfTheirLife) {
    ParticleSettings& s = emitter->MutableSettings();
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.startColor = Color{1, 0.5f, 0, 0.8f};
    s.fadeIn = 0;
    emitter->Emit(3);
    std::vector<float> alphas, sizes;
    // Samples the same particle at 0.2, 0.4, 0.6 and 0.8 seconds of its one-second life.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(4);  // 0.2 s
        const Particle& p = emitter->Particles().front();
        alphas.push_back(emitter->ColorOf(p).a);
        sizes.push_back(emitter->SizeOf(p));
    }
    // Sorted when read backwards means that the values do not rise over time.
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend()));
    // After a fifth of the life, 0.8 of the starting alpha 0.8 is left, which is 0.64.
    EXPECT_NEAR(alphas.front(), 0.8f * 0.8f, 1e-3);
    EXPECT_EQ(emitter->ColorOf(emitter->Particles().front()).g, 0.5f);
    // 19 frames have now run, 0.95 s, so the particles are still alive. Two more reach 1.05 s,
    // clear of rounding at exactly 1.
    Frames(3);
    EXPECT_EQ(emitter->ParticleCount(), 3);
    Frames(2);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(EmitterScene, PlayBurstsThenEmitsAtItsRateForItsDuration) {
    ParticleSettings& s = emitter->MutableSettings();
    s.burstCount = 5;
    s.emissionRate = 20;
    s.duration = 1;
    // Longer than the whole test, so no particle dies and the count equals the number emitted.
    s.lifetimeMin = s.lifetimeMax = 5;
    emitter->Play();
    EXPECT_EQ(emitter->ParticleCount(), 5);
    // Half a second at 20 per second adds 10 to the burst of 5.
    Frames(10);
    EXPECT_EQ(emitter->ParticleCount(), 15);
    // This runs to 1.5 s, but emission ends at 1 s: 5 + 20 = 25. The emitter still counts as alive
    // while particles remain.
    Frames(20);
    EXPECT_EQ(emitter->ParticleCount(), 25);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_TRUE(emitter->IsAlive());
}

TEST_F(EmitterScene, StopLetsParticlesLiveOutUnlessCleared) {
    ParticleSettings& s = emitter->MutableSettings();
    s.looping = true;
    s.emissionRate = 40;
    emitter->Play();
    Frames(40);
    EXPECT_TRUE(emitter->IsEmitting());
    emitter->Play();  // a looping emitter carries on rather than bursting again
    const int before = emitter->ParticleCount();
    emitter->Stop();
    Frames(1);
    // Some particles may reach the end of their life during this frame, so the count may fall, but
    // no new ones may appear.
    EXPECT_LE(emitter->ParticleCount(), before);
    EXPECT_GT(emitter->ParticleCount(), 0);
    emitter->Stop(true);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(EmitterScene, MovingTheElementMovesWhereTheParticlesAreDrawn) {
    StandStill();
    host->SetAnchoredPosition({-200, 300});
    emitter->Emit(4);
    const Vec2 born = DrawnCentre();
    EXPECT_NEAR(born.x, host->Position().x, 0.5f);
    EXPECT_NEAR(born.y, host->Position().y, 0.5f);
    // Moved after the particles were born: they must be drawn around the new place although they
    // have no speed of their own.
    host->SetAnchoredPosition({100, -50});
    Frames(1);
    const Vec2 moved = DrawnCentre();
    EXPECT_NEAR(moved.x, host->Position().x, 0.5f);
    EXPECT_NEAR(moved.y, host->Position().y, 0.5f);
}

TEST_F(EmitterScene, DiscsAreSoftAndStarsHaveAFadingFringe) {
    StandStill();
    for (ParticleShape shape : {ParticleShape::Disc, ParticleShape::Star}) {
        // Clears the previous shape's particle, so the mesh holds a single particle.
        emitter->Stop(true);
        emitter->MutableSettings().shape = shape;
        emitter->Emit(1);
        const Mesh& mesh = emitter->GetMeshes().front();
        ASSERT_FALSE(mesh.vertices.empty());
        const float centreAlpha = mesh.vertices.front().color.a;
        EXPECT_GT(centreAlpha, 0);
        int rim = 0;
        for (const auto& v : mesh.vertices) rim += v.color.a == 0;
        // One centre vertex, an inner ring and an outer ring of the same size. The outer ring
        // alone has zero alpha, so twice its count plus one is the whole mesh.
        EXPECT_EQ(rim * 2 + 1, static_cast<int>(mesh.vertices.size()))
            << "every outer vertex fades to 0";
    }
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    // Each run builds its own engine from the seed, so no random state carries over. The positions
    // are compared exactly, and the second seed shows that the seed really has an effect.
    auto run = [](std::uint64_t seed) {
        TestEngine engine({.seed = seed});
        auto* emitter = engine->Canvas().CreateChild("e")->AddComponent<ParticleEmitter>();
        emitter->Play();
        engine.Frames(5);
        std::vector<float> xs;
        for (const auto& p : emitter->Particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
