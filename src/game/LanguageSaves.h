// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress of the languages other than the catalogue at the top of the assets (English):
// the save's "languages" section holds one part per language code, beside the top sections
// ("save", "statistics", "daily_puzzle") that keep English's progress where it always was.
//
//   "languages": {"es": {"game": {"version":2,"levels":[...],"game_points":n,
//                                 "last_completed_level_number":n},
//                        "statistics": {statistics section},
//                        "daily_puzzle": {daily puzzle section}}, ...}
//
// The coins and the advert countdown belong to the player, not to a language: they stay in
// the top game section whichever language is played. The parts of the languages not being
// played are written back as they were read; the part of the language being played is made
// afresh on every save.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ISaveable.h"
#include "platform/Object.h"

namespace Lexora {

// Engine objects only for their life tokens: the save registry drops a destroyed one
// instead of calling it.
class LanguageSaves : public Platform::Object, public Quillfeather::ISaveable {
public:
    static constexpr const char* kSaveId = "languages";
    static constexpr const char* kGame = "game";
    static constexpr const char* kStatistics = "statistics";
    static constexpr const char* kDailyPuzzle = "daily_puzzle";

    LanguageSaves() : Object("LanguageSaves") {}

    std::string SaveId() const override { return kSaveId; }
    nlohmann::ordered_json Save() override;

    /// Takes the section as read (null: there is none). A section or a part that is not a
    /// JSON object is dropped, with a line in `notes`.
    void Read(const nlohmann::json* section, std::vector<std::string>* notes = nullptr);
    /// The language whose part Save makes with `makePart`; none (the default) while the
    /// top's language is played.
    void SetPlaying(std::string code, std::function<nlohmann::ordered_json()> makePart);
    /// A member of the part stored for the language; none when there is none.
    std::optional<nlohmann::json> StoredPart(const std::string& code, const char* member) const;
    /// Whether the section has anything to write: a stored part or a language being played.
    bool HasContent() const { return !parts.empty() || static_cast<bool>(makePlaying); }
    /// Moves the language's stored part to "<code>.unusable" (it could not be read), so the
    /// fresh part written in its place does not destroy it.
    void KeepAside(const std::string& code);

private:
    std::map<std::string, nlohmann::ordered_json> parts;
    std::string playing;
    std::function<nlohmann::ordered_json()> makePlaying;
};

/// A top section of the save carried while another language is played: written back as it
/// was read, or as `fallback` made it when there was none.
class CarriedSection : public Platform::Object, public Quillfeather::ISaveable {
public:
    explicit CarriedSection(std::string id) : Object("CarriedSection"), id_(std::move(id)) {}

    std::string SaveId() const override { return id_; }
    nlohmann::ordered_json Save() override { return value; }

    nlohmann::ordered_json value = nlohmann::ordered_json::object();

private:
    std::string id_;
};

}  // namespace Lexora
