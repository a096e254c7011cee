// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up scene's loader: on its first frame it starts loading the game scene in the
// background and follows the load once per frame until the engine switches to the new
// scene. It shows nothing itself; the scene's progress display listens to onProgress.
//
// The progress reported is the load's own (0.9 once prepared, 1 once built) and, while the
// scene prepares, the share of that preparation done so far when the scene tells it
// (preparedFraction, read on the main thread, written by the loading thread). It never goes
// backwards.

#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace Lexora::Platform {
struct SceneLoad;
}

namespace Lexora {

class LoadingScene : public Platform::Component {
public:
    static constexpr const char* kGameScene = "Main_Grid";
    /// The preparation's share of the whole load.
    static constexpr float kPreparedProgress = 0.9f;

    std::string sceneName = kGameScene;
    /// Share of the background preparation done, 0 to 1 (none: only the load's steps).
    std::function<float()> preparedFraction;
    /// Called every frame with the progress, 0 to 1.
    std::function<void(float progress)> onProgress;

    /// Starts the same background load as at start (ignored while one is running).
    void LoadNewSceneDelay();
    float Progress() const { return progress_; }
    bool Loading() const;

protected:
    void Start() override;

private:
    Platform::Routine Follow();
    void Report();

    std::shared_ptr<const Platform::SceneLoad> load_;
    float progress_ = 0;
};

}  // namespace Lexora
