// SPDX-License-Identifier: GPL-3.0-or-later
// The whole save file as the game reads it at start-up: the registry reads and parses
// "save.json", hands out the game's and the daily gift's sections, the game reads its
// section and sends an unusable file aside. No crash, no sanitizer report; a section the
// registry hands out leaves the file in place; a game section that reads is saved back
// through the registry and reads again from the new file to the same section.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "content/Catalogue.h"
#include "foundation/SaveManager.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveFixture.h"
#include "game/GameSaveDocument.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

namespace {

using Lexora::Fuzz::LastCompleted;

using Lexora::Fuzz::Check;
namespace FileSystem = Lexora::Platform::FileSystem;

constexpr const char* kGameSection = "save";
constexpr const char* kGiftSection = "daily_gift_manager_new";

// The catalogue the older-format migration searches: three one-word levels.

// Hands the registry one fixed section, as the game controller hands it its own.
class FixedSection : public Quillfeather::ISaveable {
public:
    explicit FixedSection(nlohmann::ordered_json section) : section_(std::move(section)) {}
    std::string SaveId() const override { return kGameSection; }
    nlohmann::ordered_json Save() override { return section_; }

private:
    nlohmann::ordered_json section_;
};

struct World {
    Lexora::Fuzz::FuzzFolder data{"save"};
    Lexora::Platform::Engine engine{{.assetsDir = "assets", .dataDir = data.Path()}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static World world;
    const std::string savePath = world.data.File("save.json");
    world.data.Write("save.json", std::string_view(reinterpret_cast<const char*>(bytes), size));
    {
        Quillfeather::SaveManager registry;
        const auto game = registry.LoadSave(kGameSection);
        const auto gift = registry.LoadSave(kGiftSection);
        if (game || gift) Check(FileSystem::Exists(savePath));
        if (game) {
            std::string error;
            const auto fields = Lexora::ReadGameSave(*game, LastCompleted, &error);
            if (!fields) {
                registry.QuarantineSaveFile("the game section is unusable: " + error);
                Check(!FileSystem::Exists(savePath));
            } else {
                const auto written = Lexora::WriteGameSave(*fields);
                FixedSection saveable(written);
                registry.Register(&saveable);
                registry.Save();
                Quillfeather::SaveManager reread;
                const auto again = reread.LoadSave(kGameSection);
                Check(static_cast<bool>(again));
                const auto fieldsAgain = Lexora::ReadGameSave(*again, LastCompleted);
                Check(fieldsAgain.has_value());
                Check(Lexora::WriteGameSave(*fieldsAgain).dump() == written.dump());
            }
        }
    }
    world.data.Empty();
    world.engine.GetLog().ClearLines();
    return 0;
}
