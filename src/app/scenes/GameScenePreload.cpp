// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes/GameScenePreload.h"

#include <utility>

#include "app/languages/LanguageSession.h"
#include "platform/TextAssets.h"

namespace Lexora {

void GameScenePreload::SetContent(Platform::TextAssets content) {
    const std::lock_guard lock(mutex_);
    assets_ = std::move(content);
}

void GameScenePreload::SetLanguages(std::shared_ptr<const LanguageSession> languages) {
    const std::lock_guard lock(mutex_);
    languages_ = std::move(languages);
}

void GameScenePreload::Prepare() {
    fraction_ = 0;
    std::optional<CatalogueFile> catalogue;
    std::shared_ptr<const LanguageSession> languages;
    Platform::TextAssets assets = [this, &languages] {
        const std::lock_guard lock(mutex_);
        languages = languages_;
        return assets_;
    }();
    if (languages) languages->Scan();
    // The catalogue keeps the loader for the levels' files, which are read when each level
    // is first needed, long after this returns: it keeps its own copy of the folder.
    if (const auto text = assets.Load(kCatalogueFile))
        catalogue = ReadCatalogueFile(
            *text, [assets](const std::string& path) { return assets.Load(path); });
    const std::lock_guard lock(mutex_);
    prepared_ = std::move(catalogue);
    fraction_ = 1;
}

std::optional<CatalogueFile> GameScenePreload::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(prepared_, std::nullopt);
}

}  // namespace Lexora
