#include "content/CatalogueFile.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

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
    ReadText(root, "language", s.language);
    return s;
}

Platform::Color ReadColor(const nlohmann::json& pack) {
    Platform::Color color = Platform::Color::White();
    const auto& rgba = J::Array(pack, "color");
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = J::AsFloat(rgba[i]);
    return color;
}

std::vector<TextAsset> EntriesOf(nlohmann::json& list,
                                 const std::shared_ptr<const LevelFileLoader>& loader) {
    std::vector<TextAsset> entries(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& entry = list[i];
        if (!entry.is_string()) continue;
        entries[i].name = std::move(entry.get_ref<std::string&>());
        entries[i].loader = loader;
    }
    return entries;
}

// Takes each "levelFiles" list out of the document the moment it is parsed, leaving a
// marker in its place: a catalogue of many thousand levels never holds all its entries as
// JSON values at once, only those of the category being parsed. A binary value marks the
// place, since no JSON text can produce one.
class LevelFileLists {
public:
    explicit LevelFileLists(std::shared_ptr<const LevelFileLoader> loader)
        : loader_(std::move(loader)) {}

    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth < 0) return true;
        const auto at = static_cast<std::size_t>(depth);
        if (places_.size() <= at) places_.resize(at + 1);
        Place& place = places_[at];
        switch (event) {
            case Event::key:
                place.keyIsLevelFiles =
                    parsed.is_string() && parsed.get_ref<const std::string&>() == "levelFiles";
                break;
            case Event::object_start:
            case Event::array_start:
                place.inObject = event == Event::object_start;
                place.isList = event == Event::array_start && at > 0 && places_[at - 1].inObject &&
                               place.keyIsLevelFiles;
                break;
            case Event::array_end:
                if (place.isList && parsed.is_array()) {
                    lists_.push_back(EntriesOf(parsed, loader_));
                    parsed = nlohmann::json::binary({}, lists_.size() - 1);
                }
                place.isList = false;
                break;
            default:
                break;
        }
        return true;
    }

    /// The entries of a category node's "levelFiles", each handed out once.
    std::vector<TextAsset> Take(const nlohmann::json& category) {
        const auto* member = J::Member(category, "levelFiles");
        if (!member || !member->is_binary() || !member->get_binary().has_subtype()) return {};
        const auto index = member->get_binary().subtype();
        if (index >= lists_.size()) return {};
        return std::move(lists_[index]);
    }

private:
    struct Place {
        bool inObject = false;         // the container at this depth is an object
        bool isList = false;           // ... is the array of a "levelFiles" key
        bool keyIsLevelFiles = false;  // the last key whose value lies at this depth
    };
    std::shared_ptr<const LevelFileLoader> loader_;
    std::vector<Place> places_;
    std::vector<std::vector<TextAsset>> lists_;
};

CategoryInfo ReadCategory(const nlohmann::json& node, LevelFileLists& lists,
                          const LetterRules& rules) {
    CategoryInfo category;
    category.letterRules = &rules;
    category.displayName = J::Text(node, "displayName");
    category.coinsAwarded = J::Int(node, "coinsAwarded");
    category.levelFiles = lists.Take(node);
    return category;
}

}  // namespace

std::optional<CatalogueFile> ReadCatalogueFile(const std::string& text,
                                               const LevelFileLoader& loader, std::string* error) {
    LevelFileLists lists(loader ? std::make_shared<const LevelFileLoader>(loader) : nullptr);
    std::string reason;
    const auto root = J::Parse(text, &reason, std::ref(lists));
    if (!root.is_object()) {
        if (error) *error = root.is_discarded() ? reason : "the text is not a JSON object";
        return std::nullopt;
    }
    CatalogueFile catalogue;
    catalogue.settings = ReadSettings(root);
    // A language without rules reads as English; the game says so when it starts.
    const LetterRules* rules = LetterRules::ForLanguage(catalogue.settings.language);
    if (!rules) rules = &LetterRules::English();
    const auto& packNodes = J::Array(root, "packInfos");
    catalogue.packInfos.reserve(packNodes.size());
    for (const auto& packNode : packNodes) {
        PackInfo pack;
        pack.packName = J::Text(packNode, "packName");
        pack.color = ReadColor(packNode);
        pack.background = J::Text(packNode, "background");
        const auto& categoryNodes = J::Array(packNode, "categoryInfos");
        pack.categoryInfos.reserve(categoryNodes.size());
        for (const auto& categoryNode : categoryNodes)
            pack.categoryInfos.push_back(ReadCategory(categoryNode, lists, *rules));
        catalogue.packInfos.push_back(std::move(pack));
    }
    return catalogue;
}

}  // namespace Lexora
