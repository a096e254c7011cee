// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/LoadingScene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Lexora {

// Starts the load, keeps its state in load_ and runs a routine that reports at once and then after
// each frame until the load is done.
void LoadingScene::Start() {
    LoadNewSceneDelay();
}

bool LoadingScene::Loading() const {
    return load_ && !load_->isDone;
}

void LoadingScene::LoadNewSceneDelay() {
    Platform::Engine* engine = GetEngine();
    if (!engine || Loading()) return;
    load_ = engine->LoadSceneAsync(sceneName);
    StartRoutine(Follow());
}

Platform::Routine LoadingScene::Follow() {
    Report();
    while (load_ && !load_->isDone) {
        co_await Platform::NextFrame();
        // Reporting after the wait lets the pass that sees isDone turn true still send its
        // progress before the loop ends.
        Report();
    }
}

void LoadingScene::Report() {
    float now = load_ ? load_->progress : 0;
    // With the preparation half done this gives 0.9 * 0.5 = 0.45, unless the load's own figure is
    // already higher.
    if (now < kPreparedProgress && preparedFraction)
        now = std::max(now, kPreparedProgress * std::clamp(preparedFraction(), 0.f, 1.f));
    progress_ = std::max(progress_, std::min(now, 1.f));
    if (onProgress) onProgress(progress_);
}

}  // namespace Lexora
