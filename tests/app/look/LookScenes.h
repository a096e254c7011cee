// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game opened headless in a given look on a given screen, with a save that has played
// up to a level: what the look's tests render and measure.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "app/ElementHelpers.h"
#include "app/GameRunner.h"
#include "app/Theme.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora::Testing {

struct LookShot {
    const char* screen;
    const char* popup;
    /// The level the save has reached (the game and level screens open on it).
    int level;
};

inline std::string Describe(const LookShot& shot) {
    return std::string(shot.screen) + (*shot.popup ? std::string("+") + shot.popup : "") +
           " at level " + std::to_string(shot.level);
}

/// The running game; closing it puts the look every scene is made in back to the first one
/// (the style and the text size are the process's, and other tests build scenes after).
struct LookApp {
    std::unique_ptr<Platform::Headless::HeadlessApp> app;
    ~LookApp() {
        Theme::SetActiveStyle(ThemeStyle::Light);
        Build::SetTextScale(1);
    }
    Platform::Headless::HeadlessApp* operator->() const { return app.get(); }
    Platform::Headless::HeadlessApp& operator*() const { return *app; }
};

inline LookApp OpenLook(int style, const LookShot& shot, Platform::Vec2 size, int largeText = 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::Headless::HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.screenSize = size;
    options.seed = 7;
    auto app = std::make_unique<Platform::Headless::HeadlessApp>(options);
    std::ofstream(app->DataDir() + "/save.json")
        << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":120,)"
        << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)" << shot.level - 1
        << "}}";
    Platform::Preferences& prefs = app->GetEngine().Prefs();
    prefs.SetInt("theme", style);
    prefs.SetInt("large_text", largeText);
    StartGame(app->GetEngine(), "Main_Grid", {shot.screen, shot.popup});
    app->Step(150);
    return LookApp{std::move(app)};
}

}  // namespace Lexora::Testing
