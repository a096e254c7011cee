// SPDX-License-Identifier: GPL-3.0-or-later
// The new-player step switches sound and music on only when they were never stored: a player
// who opens and closes the game without playing keeps the switches as they were.
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace Lexora {
namespace {

using Testing::GameScene;

struct Switches {
    int sound, music;
    bool operator==(const Switches&) const = default;
};

Switches StoredSwitches(GameScene& scene) {
    auto& prefs = scene.Eng().Prefs();
    return {prefs.GetInt("sound_enabled", -1), prefs.GetInt("music_enabled", -1)};
}

void Store(GameScene& scene, Switches switches) {
    auto& prefs = scene.Eng().Prefs();
    if (switches.sound >= 0) prefs.SetInt("sound_enabled", switches.sound);
    if (switches.music >= 0) prefs.SetInt("music_enabled", switches.music);
}

TEST(NewPlayer, SwitchesOnlyWhatWasNeverStored) {
    // -1: the key was never stored.
    const std::pair<Switches, Switches> cases[] = {
        {{-1, -1}, {1, 1}},
        {{0, 0}, {0, 0}},
        {{1, 0}, {1, 0}},
        {{0, -1}, {0, 1}},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(std::to_string(stored.sound) + "," + std::to_string(stored.music));
        GameScene scene;
        Store(scene, stored);
        scene.Start();
        EXPECT_EQ(scene.Game().Coins(), 500);
        EXPECT_EQ(StoredSwitches(scene), expected);
    }
}

TEST(NewPlayer, StartsWithoutASaveLeaveTheSwitchesAsTheyWere) {
    Switches carried{-1, -1};
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        GameScene scene;
        Store(scene, carried);
        scene.Start();
        EXPECT_EQ(scene.SaveText(), "");
        carried = StoredSwitches(scene);
        EXPECT_EQ(carried, (Switches{1, 1}));
    }
}

}  // namespace
}  // namespace Lexora
