// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LanguageSaves.h"

namespace Lexora {

// Keeps one JSON object per language code and writes them as a single section, with the played
// language's part made by a callback instead of copied from the map. Read replaces the map, and
// StoredPart copies one member out of a part. Save skips the stored copy of the played language,
// so KeepAside has to run before the next Save if that copy is to survive.
nlohmann::ordered_json LanguageSaves::Save() {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    bool playingWritten = false;
    const auto writePlaying = [&] {
        if (makePlaying && !playingWritten) section[playing] = makePlaying();
        playingWritten = true;
    };
    // In code order, the language being played among the others.
    for (const auto& [code, part] : parts) {
        // The map iterates in sorted order, so the first code past the played one marks its place:
        // with de, es and fr stored and es played, es is made when fr is reached.
        if (!playing.empty() && playing < code) writePlaying();
        if (code == playing) continue;
        section[code] = part;
    }
    // Reached with the part still unwritten when no stored code sorts after the played one, or
    // when the map is empty.
    writePlaying();
    return section;
}

void LanguageSaves::Read(const nlohmann::json* section, std::vector<std::string>* notes) {
    parts.clear();
    const auto note = [notes](std::string line) {
        if (notes) notes->push_back(std::move(line));
    };
    if (!section) return;
    if (!section->is_object()) {
        note("The saved \"languages\" section is not an object; it is dropped");
        return;
    }
    for (const auto& [code, part] : section->items()) {
        if (!part.is_object()) {
            note("The saved progress of language \"" + code + "\" is not an object; it is dropped");
            continue;
        }
        parts.emplace(code, nlohmann::ordered_json(part));
    }
}

void LanguageSaves::SetPlaying(std::string code, std::function<nlohmann::ordered_json()> makePart) {
    playing = std::move(code);
    makePlaying = playing.empty() ? nullptr : std::move(makePart);
}

std::optional<nlohmann::json> LanguageSaves::StoredPart(const std::string& code,
                                                        const char* member) const {
    const auto part = parts.find(code);
    if (part == parts.end()) return std::nullopt;
    const auto found = part->second.find(member);
    if (found == part->second.end()) return std::nullopt;
    return nlohmann::json(*found);
}

void LanguageSaves::KeepAside(const std::string& code) {
    const auto part = parts.find(code);
    if (part == parts.end()) return;
    // Under its new key the part no longer equals the played code, so Save writes it out like
    // another language's.
    parts[code + ".unusable"] = std::move(part->second);
    parts.erase(code);
}

}  // namespace Lexora
