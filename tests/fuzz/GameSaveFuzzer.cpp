// The game-save reader with the record loader on arbitrary text: no crash, no sanitizer
// report, and a section that reads is written in a form that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/Catalogue.h"
#include "game/GameSaveDocument.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::vector<Lexora::PackInfo> MakeCatalogue() {
    std::vector<Lexora::PackInfo> packs(1);
    Lexora::CategoryInfo category;
    for (const char* id : {"a", "b", "c"})
        category.levelFiles.push_back(
            {id, std::string(R"({"id":")") + id + R"(","type":1,"words":[{"word":"TO"}]})"});
    packs[0].categoryInfos.push_back(std::move(category));
    Lexora::CreateCategoryLevelDatas(packs, {});
    return packs;
}

int LastCompleted(const std::set<std::string>& ids) {
    static auto catalogue = MakeCatalogue();
    int last = 0;
    for (const auto& level : catalogue[0].categoryInfos[0].LevelDatas)
        if (ids.contains(level.Id())) last = level.GameLevelNumber;
    return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document =
        nlohmann::json::parse(reinterpret_cast<const char*>(data),
                              reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (document.is_discarded()) return 0;
    Lexora::LevelSaveData::FromSave(document);
    const auto* section =
        document.is_object() && document.contains("save") ? &document["save"] : &document;
    const auto fields = Lexora::ReadGameSave(*section, LastCompleted);
    if (!fields) return 0;
    const std::string written = Lexora::WriteGameSave(*fields).dump();
    const auto again = Lexora::ReadGameSave(nlohmann::json::parse(written), LastCompleted);
    Check(again.has_value());
    Check(Lexora::WriteGameSave(*again).dump() == written);
    return 0;
}
