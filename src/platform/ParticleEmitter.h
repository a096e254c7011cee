// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Particles drawn as small soft discs or stars that fly out, fall under gravity, shrink
// and fade. They live in the coordinates of the emitter's element (origin at its pivot),
// so moving that element - or an ancestor - moves where a burst is seen, particles already
// in flight included. Simulation runs on game time with the engine's random generator, so
// a run is the same for the same seed and frame times.
//
// Play starts an emission cycle: a burst of `burstCount` at once, then `emissionRate`
// particles a second for `duration` seconds (for ever when looping). Stop ends emission and
// lets the living particles finish; Clear removes them. Emit(n) adds n particles at once
// whether or not the emitter plays.

#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Platform {

enum class ParticleShape { Disc, Star };

struct ParticleSettings {
    Color startColor = Color::White();
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 150, speedMax = 400;          // local units per second
    float sizeMin = 14, sizeMax = 28;              // diameter, local units
    /// Size at the end of life, as a fraction of the start size.
    float endSize = 0.4f;
    /// Acceleration, local units per second squared (y up: negative falls).
    Vec2 gravity{0, -500};
    /// Fraction of the velocity lost per second.
    float drag = 0.8f;
    /// Emission cone: centre direction and full width in degrees (0 = +x, 90 = up).
    float direction = 90, spread = 360;
    /// Particles start anywhere within this distance of the origin.
    float emitRadius = 0;
    int burstCount = 20;
    float emissionRate = 0;  // particles per second during the cycle
    float duration = 1;      // seconds of emission per cycle
    bool looping = false;
    int maxParticles = 400;
    /// Part of the life spent fading in (0..1), the rest fades out to nothing.
    float fadeIn = 0.08f;
    /// Spin of star sprites, degrees per second (a random value up to this, either way).
    float spin = 180;
    ParticleShape shape = ParticleShape::Disc;
    /// Ambient: while the engine says no input came for a while, the particles hold still
    /// at full brightness, and carry on from there on the next input.
    bool restsWhenIdle = false;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 10;
    float rotation = 0;
    float spin = 0;
};

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter();

    const ParticleSettings& Settings() const { return settings_; }
    ParticleSettings& MutableSettings() { return settings_; }
    void SetSettings(const ParticleSettings& settings) { settings_ = settings; }
    Color StartColor() const { return settings_.startColor; }
    /// Applies to particles emitted from now on.
    void SetStartColor(Color color) { settings_.startColor = color; }

    /// Starts an emission cycle; a looping emitter that is already emitting carries on.
    void Play();
    /// Ends emission; with clear, the living particles vanish too.
    void Stop(bool clear = false);
    void Clear();
    /// Adds count particles at once at the element's origin.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    /// Holding still for want of input (see ParticleSettings::restsWhenIdle).
    bool IsResting() const { return resting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// The colour a particle is drawn with now (start colour, graphic tint and fade).
    Color ColorOf(const Particle& p) const;
    /// The diameter a particle is drawn with now.
    float SizeOf(const Particle& p) const;

    bool HitTest(Vec2) const override { return false; }

protected:
    void Update() override;
    void PopulateMesh(std::vector<Mesh>& meshes) override;

private:
    void Spawn(int count);
    void Simulate(float dt);
    /// Starts or ends the still pose; true while it holds.
    bool Rest(bool idle);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool resting_ = false;
    double cycleTime_ = 0;
    long long cycleEmitted_ = 0;  // particles the emission rate gave in this cycle
};

}  // namespace Lexora::Platform
