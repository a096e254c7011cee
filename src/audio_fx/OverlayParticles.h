// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overlay bursts, called from anywhere: each operation places the overlay's drawing
// element (at a world position, or back at its resting place) and starts an emitter of the
// scene's ParticlesPlayer. Holder and drawing element are found on first use and again
// after a scene load.

#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora {

class OverlayParticles {
public:
    OverlayParticles() = delete;

    static void ShowParticles(int count);
    static void ShowParticles(int count, Platform::Vec3 pos);
    static void ShowParticlesExplode();
    static void ShowParticlesExplode(Platform::Vec3 pos);
    static void ShowParticlesExplodeExtraWords();
    static void ShowParticlesExplodeExtraWords(Platform::Vec3 pos);
    static void ShowParticlesCoins();
    static void ShowParticlesCoins(Platform::Vec3 pos);

    inline static Platform::Ref<ParticlesPlayer> player;
    inline static Platform::Ref<ParticlesDisplayer> displayer;

private:
    /// Finds the holder and the drawing element when the cached ones are gone; logs and
    /// gives false when the scene has no holder.
    static bool IntializeCheck();
    static void Reset();
    static void MoveTo(Platform::Vec3 pos);
};

}  // namespace Lexora
