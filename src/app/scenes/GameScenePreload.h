// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene's background preparation: the catalogue file is read and parsed on the
// loading thread while the start-up scene shows its progress, so the scene's build on the
// main thread finds the catalogue ready. Level files are read when their level is first
// needed, so the catalogue is the whole of the preparation's progress.
//
// A scene built without the preparation (a load that was not in the background, or a
// later reload) finds nothing to take and the game controller reads the catalogue itself,
// reporting any problem with it as usual.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "content/CatalogueFile.h"
#include "platform/TextAssets.h"

namespace Lexora {

class LanguageSession;

class GameScenePreload {
public:
    /// Reads the catalogue from the content folder: the assets folder, or a language's.
    explicit GameScenePreload(Platform::TextAssets content) : assets_(std::move(content)) {}
    /// Main thread, between preparations: the folder the next one reads.
    void SetContent(Platform::TextAssets content);
    /// The run's languages: the preparation also looks over their folders, for the settings
    /// screen's row.
    void SetLanguages(std::shared_ptr<const LanguageSession> languages);

    /// Loading thread: reads the catalogue and its level files.
    void Prepare();
    /// Any thread: the share of the files read so far, 0 to 1.
    float Fraction() const { return fraction_.load(); }
    /// Main thread: the catalogue read by the last preparation, once.
    std::optional<CatalogueFile> Take();

    static constexpr const char* kCatalogueFile = "catalogue.json";

private:
    Platform::TextAssets assets_;
    std::shared_ptr<const LanguageSession> languages_;
    std::atomic<float> fraction_{0};
    std::mutex mutex_;
    std::optional<CatalogueFile> prepared_;
};

}  // namespace Lexora
