// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/ParticleShapes.h"

namespace Lexora::Platform {

namespace {
// Width of the fading fringe of a star, in screen pixels.
constexpr float kFringePixels = 1.5f;
// Added before a time is compared or a count truncated, so that a sum that lands a hair short
// still counts: 29.99995 particles owed become 30, not 29.
constexpr double kCountSlack = 1e-4;
}  // namespace

ParticleEmitter::ParticleEmitter() {
    SetRaycastTarget(false);
}

// Calling this on a non-looping emitter in mid-cycle starts the cycle again with a new burst. The
// burst is not counted in cycleEmitted_, so the emission rate gives its full number on top of it.
void ParticleEmitter::Play() {
    if (emitting_ && settings_.looping) return;
    emitting_ = true;
    cycleTime_ = 0;
    cycleEmitted_ = 0;
    Spawn(settings_.burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

// Leaves emitting_ alone: a playing emitter goes on to fill the list again.
void ParticleEmitter::Clear() {
    particles_.clear();
    SetVerticesDirty();
}

void ParticleEmitter::Emit(int count) {
    Spawn(count);
}

void ParticleEmitter::Spawn(int count) {
    Engine* engine = GetEngine();
    if (!engine || count <= 0) return;
    Random& rng = engine->Rng();
    const ParticleSettings& s = settings_;
    // Only the room left under maxParticles is filled: with 390 of 400 alive, a request for 20
    // gives 10. The inner max covers a limit lowered below the number already alive.
    count = std::min(count, std::max(0, s.maxParticles - ParticleCount()));
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The random draws from here on must keep their order and number, or the same seed gives a
        // different run. A direction of 90 with a spread of 60 gives angles from 60 to 120
        // degrees.
        const float angle = (s.direction + rng.Range(-0.5f, 0.5f) * s.spread) * toRadians;
        const float speed = rng.Range(s.speedMin, s.speedMax);
        p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
        if (s.emitRadius > 0) {
            // sqrt spreads the start points evenly over the disc, not crowded at its centre
            const float r = s.emitRadius * std::sqrt(rng.Value());
            const float a = rng.Range(0.f, 2 * std::numbers::pi_v<float>);
            p.position = {r * std::cos(a), r * std::sin(a)};
        }
        // The floor keeps the lifetime above zero, as ColorOf and SizeOf divide by it.
        p.lifetime = std::max(0.01f, rng.Range(s.lifetimeMin, s.lifetimeMax));
        p.size = rng.Range(s.sizeMin, s.sizeMax);
        p.rotation = rng.Range(0.f, 360.f);
        p.spin = rng.Range(-s.spin, s.spin);
        particles_.push_back(p);
    }
    SetVerticesDirty();
}

void ParticleEmitter::Update() {
    Engine* engine = GetEngine();
    if (!engine) return;
    // Resting leaves before any clock moves, so particle ages and the emission cycle both resume
    // where they stopped.
    if (Rest(settings_.restsWhenIdle && engine->AmbientAtRest())) return;
    const float dt = engine->Time().DeltaTime();
    if (dt <= 0) return;
    // Moved before the new particles are spawned, so those are first drawn at their start point
    // with age 0.
    Simulate(dt);
    if (!emitting_) return;
    cycleTime_ += dt;
    const bool cycleOver = !settings_.looping && cycleTime_ + kCountSlack >= settings_.duration;
    // The last frame is cut to the cycle's length: at rate 10 and duration 1, a frame ending at
    // 1.2 s owes 10 particles, not 12.
    const double emittingFor = cycleOver ? settings_.duration : cycleTime_;
    // Counting what the cycle owes from its start, rather than adding up per-frame shares,
    // keeps float rounding from losing or gaining a particle at the end of the cycle.
    const auto owed = static_cast<long long>(settings_.emissionRate * emittingFor + kCountSlack);
    Spawn(static_cast<int>(owed - cycleEmitted_));
    // Set to what was owed even if Spawn was held back by maxParticles, so a shortfall is not made
    // up in a later rush.
    cycleEmitted_ = owed;
    if (cycleOver) emitting_ = false;
}

bool ParticleEmitter::Rest(bool idle) {
    if (idle != resting_) {
        resting_ = idle;
        // ColorOf answers differently at rest, so the mesh is rebuilt once on entering the pose
        // and once on leaving it.
        SetVerticesDirty();
    }
    return resting_;
}

void ParticleEmitter::Simulate(float dt) {
    if (particles_.empty()) return;
    const ParticleSettings& s = settings_;
    // With drag 0.8, a step of 0.05 s keeps 0.96 of the velocity. The clamp stops a very long
    // frame from turning the velocity round.
    const float damping = std::max(0.f, 1 - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * damping;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    SetVerticesDirty();
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    const float life = Clamp01(p.age / p.lifetime);
    // At rest every particle shows its own colour, not a moment of its fading.
    const float fadeIn = resting_ || settings_.fadeIn <= 0 ? 1.f : Clamp01(life / settings_.fadeIn);
    // With fadeIn 0.08, a particle at 0.04 of its life has alpha factors 0.5 and 0.96, so 0.48 in
    // all.
    const float fadeOut = resting_ ? 1.f : 1 - life;
    const Color tint = GetColor();
    const Color start = settings_.startColor;
    return {start.r * tint.r, start.g * tint.g, start.b * tint.b,
            start.a * tint.a * fadeIn * fadeOut};
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    // With endSize 0.4, a particle of size 20 measures 14 at half its life.
    return p.size * Lerp(1.f, settings_.endSize, Clamp01(p.age / p.lifetime));
}

void ParticleEmitter::PopulateMesh(std::vector<Mesh>& meshes) {
    Mesh& mesh = meshes.front();
    const Element* e = GetElement();
    const float scale = e ? std::max(1e-3f, std::abs(e->LossyScale().x)) : 1.f;
    // The mesh is in local units, so the width is divided by the scale: at scale 0.5 the fringe is
    // 3 units wide. The floor on the scale avoids dividing by zero for an element scaled to
    // nothing.
    const float fringe = kFringePixels / scale;
    for (const Particle& p : particles_) {
        const Color c = ColorOf(p);
        if (c.a <= 0) continue;
        const float radius = SizeOf(p) / 2;
        if (settings_.shape == ParticleShape::Star)
            ParticleShapes::AddStar(mesh, p.position, radius, p.rotation, fringe, c);
        else
            ParticleShapes::AddSoftDisc(mesh, p.position, radius, c);
    }
}

}  // namespace Lexora::Platform
