#include "content/CatalogueFile.h"

#include <nlohmann/json.hpp>

#include "content/LenientJson.h"

namespace Lexora {
namespace {

namespace J = LenientJson;

void ReadInt(const nlohmann::json& root, const char* key, int& field) {
    if (const auto* member = J::Member(root, key)) field = J::AsInt(*member);
}
void ReadBool(const nlohmann::json& root, const char* key, bool& field) {
    if (const auto* member = J::Member(root, key)) field = J::AsBool(*member);
}
void ReadText(const nlohmann::json& root, const char* key, std::string& field) {
    if (const auto* member = J::Member(root, key)) field = J::AsText(*member);
}

GameSettings ReadSettings(const nlohmann::json& root) {
    GameSettings s;
    ReadInt(root, "targetFrameRate", s.targetFrameRate);
    ReadText(root, "saveFileName", s.saveFileName);
    ReadText(root, "wordFile", s.wordFile);
    ReadInt(root, "coinsToStart", s.coinsToStart);
    ReadInt(root, "coinsMultiplier", s.coinsMultiplier);
    ReadInt(root, "coinCostPerHint", s.coinCostPerHint);
    ReadInt(root, "coinCostPerTargetHint", s.coinCostPerTargetHint);
    ReadInt(root, "coinCostPerMultiHint", s.coinCostPerMultiHint);
    ReadInt(root, "numToShowForMultiHint", s.numToShowForMultiHint);
    ReadInt(root, "numLevelsTillAd", s.numLevelsTillAd);
    ReadInt(root, "numLevelsTillFirstAd", s.numLevelsTillFirstAd);
    ReadInt(root, "numLevelsTillAdHigher", s.numLevelsTillAdHigher);
    ReadBool(root, "debugDisableLocking", s.debugDisableLocking);
    ReadInt(root, "dailyPuzzleCoins", s.dailyPuzzleCoins);
    ReadText(root, "dailyPuzzleWordFile", s.dailyPuzzleWordFile);
    return s;
}

Platform::Color ReadColor(const nlohmann::json& pack) {
    Platform::Color color = Platform::Color::White();
    const auto& rgba = J::Array(pack, "color");
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = J::AsFloat(rgba[i]);
    return color;
}

CategoryInfo ReadCategory(const nlohmann::json& node,
                          const std::shared_ptr<const LevelFileLoader>& loader) {
    CategoryInfo category;
    category.displayName = J::Text(node, "displayName");
    category.coinsAwarded = J::Int(node, "coinsAwarded");
    for (const auto& entry : J::Array(node, "levelFiles")) {
        TextAsset file;
        if (entry.is_string()) {
            file.name = entry.get<std::string>();
            file.loader = loader;
        }
        category.levelFiles.push_back(std::move(file));
    }
    return category;
}

}  // namespace

std::optional<CatalogueFile> ReadCatalogueFile(const std::string& text,
                                               const LevelFileLoader& loader, std::string* error) {
    std::string reason;
    const auto root = J::Parse(text, &reason);
    if (!root.is_object()) {
        if (error) *error = root.is_discarded() ? reason : "the text is not a JSON object";
        return std::nullopt;
    }
    CatalogueFile catalogue;
    catalogue.settings = ReadSettings(root);
    const auto shared = loader ? std::make_shared<const LevelFileLoader>(loader) : nullptr;
    for (const auto& packNode : J::Array(root, "packInfos")) {
        PackInfo pack;
        pack.packName = J::Text(packNode, "packName");
        pack.color = ReadColor(packNode);
        pack.background = J::Text(packNode, "background");
        for (const auto& categoryNode : J::Array(packNode, "categoryInfos"))
            pack.categoryInfos.push_back(ReadCategory(categoryNode, shared));
        catalogue.packInfos.push_back(std::move(pack));
    }
    return catalogue;
}

}  // namespace Lexora
