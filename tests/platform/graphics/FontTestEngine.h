// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test engine with the game's fonts (the system's DejaVu, as the game finds them) loaded
// through SDL2_ttf, so text has real metrics.

#include <memory>

#include "platform/sdl/SdlFontEngine.h"
#include "support/TestEngine.h"

namespace Lexora::Testing {

struct FontTestEngine : TestEngine {
    Platform::Sdl::SdlFontEngine* fonts = nullptr;
    explicit FontTestEngine(Platform::EngineConfig config = {}) : TestEngine(config) {
        auto owned = std::make_unique<Platform::Sdl::SdlFontEngine>(
            Platform::Sdl::FontFinder::ForAssets(std::string(LEXORA_ASSETS_DIR) + "/fonts"),
            engine->GetLog());
        fonts = owned.get();
        engine->SetFonts(std::move(owned));
    }
};

}  // namespace Lexora::Testing
