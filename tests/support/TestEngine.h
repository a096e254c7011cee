// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh engine on a temporary data folder for one test.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace Lexora::Testing {

// Gives a test an engine on a temporary data folder and cleans up both afterwards. The folder is
// made by a member initialiser, so its path is ready when the constructor writes it into the
// config, replacing whatever the caller put there. Tests reach the engine through the pointer
// operators and advance it with Frames.
inline std::string MakeTempDir(const std::string& tag) {
    auto base = std::filesystem::temp_directory_path() / ("lexora-" + tag + "-XXXXXX");
    std::string path = base.string();
    if (!mkdtemp(path.data())) return std::filesystem::temp_directory_path().string();
    return path;
}

struct TestEngine {
    std::string dataDir = MakeTempDir("engine");
    std::unique_ptr<Platform::Engine> engine;
    explicit TestEngine(Platform::EngineConfig config = {}) {
        config.dataDir = dataDir;
        // "assets" is taken as the unchanged default and replaced by the build's asset path;
        // another value is kept.
        if (config.assetsDir == "assets") config.assetsDir = LEXORA_ASSETS_DIR;
        engine = std::make_unique<Platform::Engine>(config);
    }
    ~TestEngine() {
        // The engine goes first, so that it no longer uses the folder being removed.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    Platform::Engine& operator*() { return *engine; }
    Platform::Engine* operator->() { return engine.get(); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
};

}  // namespace Lexora::Testing
