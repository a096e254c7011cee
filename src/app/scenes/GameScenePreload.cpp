#include "app/scenes/GameScenePreload.h"

#include <nlohmann/json.hpp>

#include "platform/TextAssets.h"

namespace Lexora {

namespace {

/// The number of level files the catalogue names (0 when it cannot tell).
std::size_t CountLevelFiles(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("packInfos") || !doc["packInfos"].is_array()) return 0;
    std::size_t count = 0;
    for (const auto& pack : doc["packInfos"]) {
        if (!pack.is_object() || !pack.contains("categoryInfos")) continue;
        for (const auto& category : pack["categoryInfos"])
            if (category.is_object() && category.contains("levelFiles") &&
                category["levelFiles"].is_array())
                count += category["levelFiles"].size();
    }
    return count;
}

}  // namespace

void GameScenePreload::Prepare() {
    fraction_ = 0;
    std::optional<CatalogueFile> catalogue;
    if (const auto text = assets_.Load(kCatalogueFile)) {
        const std::size_t total = CountLevelFiles(*text) + 1;  // and the catalogue itself
        std::size_t read = 1;
        fraction_ = 1.f / static_cast<float>(total);
        catalogue = ReadCatalogueFile(*text, [&](const std::string& path) {
            auto level = assets_.Load(path);
            if (read < total) ++read;
            fraction_ = static_cast<float>(read) / static_cast<float>(total);
            return level;
        });
    }
    const std::lock_guard lock(mutex_);
    prepared_ = std::move(catalogue);
    fraction_ = 1;
}

std::optional<CatalogueFile> GameScenePreload::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(prepared_, std::nullopt);
}

}  // namespace Lexora
