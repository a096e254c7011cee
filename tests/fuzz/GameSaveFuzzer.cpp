// SPDX-License-Identifier: GPL-3.0-or-later
// The game-save reader with the record loader on arbitrary text: no crash, no sanitizer
// report, and a section that reads is written in a form that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/Catalogue.h"
#include "fuzz/SaveFixture.h"
#include "game/GameSaveDocument.h"

namespace {

using Lexora::Fuzz::LastCompleted;

void Check(bool condition) {
    if (!condition) std::abort();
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
