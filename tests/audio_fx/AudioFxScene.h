// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the sound and particle tests: an assets folder of silent clips with the
// lengths a test needs, and the overlay particle rig as a scene would lay it out.

#include <filesystem>
#include <string>

#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "platform/Element.h"
#include "platform/ParticleEmitter.h"
#include "platform/audio/WavFixture.h"
#include "support/TestEngine.h"

namespace Lexora::Testing {

/// A temporary assets folder, removed with the object.
struct FixtureAssets {
    std::string root = MakeTempDir("fx-assets");
    FixtureAssets() { std::filesystem::create_directories(root + "/music"); }
    ~FixtureAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Clip(const std::string& relativePath, double seconds) const {
        WriteSilentWav(root, relativePath, seconds);
    }
    /// The ten cue clips, each half a second long.
    void AllCues() const {
        for (const char* name : {"button", "shake", "success2", "shake-alt", "extraFound",
                                 "button-low", "flair-text2", "coin", "iap", "hint"})
            Clip(std::string("sounds/") + name + ".wav", 0.5);
    }
};

/// The overlay group: a holder, and a drawing element whose child emitters draw the bursts.
struct OverlayRig {
    Platform::Element* display = nullptr;
    ParticlesDisplayer* displayer = nullptr;
    ParticlesPlayer* player = nullptr;
    Platform::ParticleEmitter* sparkle = nullptr;
    Platform::ParticleEmitter* explode = nullptr;
    Platform::ParticleEmitter* extraWords = nullptr;
};

inline OverlayRig BuildOverlay(Platform::Element& canvas) {
    OverlayRig rig;
    Platform::Element* root = canvas.CreateChild("Overlay");
    rig.display = root->CreateChild("Display");
    rig.displayer = root->AddComponent<ParticlesDisplayer>();
    rig.displayer->imageTransform = rig.display;
    rig.sparkle = rig.display->CreateChild("Sparkle")->AddComponent<Platform::ParticleEmitter>();
    rig.explode = rig.display->CreateChild("Explode")->AddComponent<Platform::ParticleEmitter>();
    rig.extraWords =
        rig.display->CreateChild("ExtraWords")->AddComponent<Platform::ParticleEmitter>();
    rig.player = canvas.CreateChild("OverlayHolder")->AddComponent<ParticlesPlayer>();
    rig.player->particles = rig.sparkle;
    rig.player->particlesExplode = rig.explode;
    rig.player->particlesExplodeExtraWords = rig.extraWords;
    return rig;
}

}  // namespace Lexora::Testing
