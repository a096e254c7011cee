// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CatalogueFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "content/CatalogueFileScanner.h"
#include "content/LenientJson.h"
#include "platform/JsonDocument.h"

namespace Lexora {
namespace {

namespace J = LenientJson;
using Json = nlohmann::json;

// Turns the catalogue text into settings, packs and categories while it is being parsed.
// ReadCatalogueFile tries the plain scanner first and falls back to the full JSON parser. Open
// pushes a frame for a container the reader looks into and counts the depth inside any other; key
// notes in the top frame what the next value means, and Take stores the value by that frame's role
// and key. Finish comes after the last event, since it judges the collected error flags and
// completes the categories.
struct SettingField {
    std::string_view key;
    int GameSettings::*number = nullptr;
    bool GameSettings::*flag = nullptr;
    std::string GameSettings::*text = nullptr;
};

// Each row sets exactly one of the three member pointers, and that choice also decides how the
// value is converted. Flag and text rows need leading nullptrs to reach their pointer.
constexpr std::array kSettingFields = {
    SettingField{"targetFrameRate", &GameSettings::targetFrameRate},
    SettingField{"saveFileName", nullptr, nullptr, &GameSettings::saveFileName},
    SettingField{"wordFile", nullptr, nullptr, &GameSettings::wordFile},
    SettingField{"coinsToStart", &GameSettings::coinsToStart},
    SettingField{"coinsMultiplier", &GameSettings::coinsMultiplier},
    SettingField{"coinCostPerHint", &GameSettings::coinCostPerHint},
    SettingField{"coinCostPerTargetHint", &GameSettings::coinCostPerTargetHint},
    SettingField{"coinCostPerMultiHint", &GameSettings::coinCostPerMultiHint},
    SettingField{"numToShowForMultiHint", &GameSettings::numToShowForMultiHint},
    SettingField{"numLevelsTillAd", &GameSettings::numLevelsTillAd},
    SettingField{"numLevelsTillFirstAd", &GameSettings::numLevelsTillFirstAd},
    SettingField{"numLevelsTillAdHigher", &GameSettings::numLevelsTillAdHigher},
    SettingField{"debugDisableLocking", nullptr, &GameSettings::debugDisableLocking},
    SettingField{"dailyPuzzleCoins", &GameSettings::dailyPuzzleCoins},
    SettingField{"dailyPuzzleWordFile", nullptr, nullptr, &GameSettings::dailyPuzzleWordFile},
    SettingField{"language", nullptr, nullptr, &GameSettings::language},
};

// Converts by the kind of the field, not by the kind of the JSON value.
void ApplySetting(const SettingField& field, const Json& value, GameSettings& settings) {
    if (field.number) settings.*field.number = J::AsInt(value);
    if (field.flag) settings.*field.flag = J::AsBool(value);
    if (field.text) settings.*field.text = J::AsText(value);
}

// Reads the catalogue in one pass over its parse events, keeping only what the game uses:
// a catalogue of two hundred thousand levels never exists as a JSON document, and each
// level-file path goes from the parser into its category's compact list of names. Every value goes
// through the same lenient reading a document's member would (LenientJson), a key given twice keeps
// its last value as in a parsed document, and the nesting cap is that of every document
// the game reads.
class CatalogueReader final : public PlainStringHandler {
public:
    explicit CatalogueReader(std::shared_ptr<const LevelFileLoader> loader)
        : loader_(std::move(loader)) {}

    /// The catalogue, or none with the reason in error.
    std::optional<CatalogueFile> Finish(bool parsed, std::string* error) {
        // The first reason that applies is the one reported: broken syntax, then depth, then a
        // root of the wrong kind.
        std::string reason;
        if (!parsed || syntaxError_)
            reason = "the text is not valid JSON";
        else if (tooDeep_)
            reason =
                "the text nests deeper than " + std::to_string(Platform::kMaxJsonDepth) + " levels";
        else if (!rootIsObject_)
            reason = "the text is not a JSON object";
        if (reason.empty()) {
            FinishCategories();
            // Moves the result out, so a reader can be finished just once.
            return std::move(catalogue_);
        }
        if (error) *error = std::move(reason);
        return std::nullopt;
    }

    // The value handlers return true even for values nobody uses, which keeps the parser going;
    // parse_error alone returns false.
    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override {
        // A path skips Take and the temporary Json value. Other scalars in the same list go
        // through Scalar and become missing entries.
        if (InLevelFiles()) {
            Category().fileNames.AddPath(value);
            return true;
        }
        return Scalar(std::move(value));
    }
    // A path goes straight from the text into its list.
    bool plain_string(std::string_view value) override {
        if (InLevelFiles()) {
            Category().fileNames.AddPath(value);
            return true;
        }
        return Scalar(std::string(value));
    }
    // JSON text has no binary values, so there is nothing to store.
    bool binary(binary_t&) override { return true; }

    // Containers are passed on as empty values: Take needs just their type, and their contents
    // follow as events of their own.
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Names inside a skipped container have no frame. For a text such as [{"a": 1}] frames_ is
        // even empty here, so back() must not be reached.
        if (skipped_ == 0) ReadKey(frames_.back(), name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        syntaxError_ = true;
        return false;
    }

private:
    // What a container the reader looks into is; the contents of any other are skipped.
    enum class Role : std::uint8_t {
        Root,
        Packs,
        Pack,
        Color,
        Categories,
        Category,
        LevelFiles,
        // A result of Take that tells Open to count depth instead of pushing; no frame on the
        // stack has this role.
        Skipped,
    };
    enum class Key : std::uint8_t {
        Other,
        Setting,
        PackInfos,
        PackName,
        Color,
        Background,
        CategoryInfos,
        DisplayName,
        CoinsAwarded,
        LevelFiles,
    };
    // One container on the path from the root to the current value. The setting index has a
    // meaning only while key is Setting.
    struct Frame {
        Role role;
        Key key = Key::Other;     // in an object: the last key's meaning
        std::size_t setting = 0;  // ... and for a setting, its field
        std::size_t channel = 0;  // in a colour: the next channel
    };

    // KeyOf takes any root name but "packInfos" for a setting, and the table search then confirms
    // it: "coinsToStart" gives index 3.
    static void ReadKey(Frame& frame, std::string_view name) {
        frame.key = KeyOf(frame.role, name);
        if (frame.key != Key::Setting) return;
        for (std::size_t i = 0; i < kSettingFields.size(); ++i)
            if (kSettingFields[i].key == name) {
                frame.setting = i;
                return;
            }
        // A root name not in the table becomes Other, so Wants turns its value away and the index
        // is not used.
        frame.key = Key::Other;
    }

    static Key KeyOf(Role role, std::string_view name) {
        switch (role) {
            case Role::Root:
                return name == "packInfos" ? Key::PackInfos : Key::Setting;
            case Role::Pack:
                if (name == "packName") return Key::PackName;
                if (name == "color") return Key::Color;
                if (name == "background") return Key::Background;
                if (name == "categoryInfos") return Key::CategoryInfos;
                return Key::Other;
            case Role::Category:
                if (name == "displayName") return Key::DisplayName;
                if (name == "coinsAwarded") return Key::CoinsAwarded;
                if (name == "levelFiles") return Key::LevelFiles;
                return Key::Other;
            default:
                return Key::Other;
        }
    }

    // Every category takes the loader and the rules of the catalogue's language, which may
    // come after the packs. A language without rules reads as English; the game says so
    // when it starts.
    void FinishCategories() {
        const LetterRules* rules = LetterRules::ForLanguage(catalogue_.settings.language);
        if (!rules) rules = &LetterRules::English();
        for (auto& pack : catalogue_.packInfos)
            for (auto& category : pack.categoryInfos) {
                category.letterRules = rules;
                category.fileLoader = loader_;
            }
    }

    bool InLevelFiles() const {
        // The depth test matters: in ["a", {"x": "b"}] the top frame is still the list while "b"
        // is read, and without the test "b" would be added as a path.
        return skipped_ == 0 && !frames_.empty() && frames_.back().role == Role::LevelFiles;
    }

    // The pack being read is the last one, because Take appends it before Open pushes its frame.
    // Valid only inside a pack; Category likewise needs an open category.
    PackInfo& Pack() { return catalogue_.packInfos.back(); }
    CategoryInfo& Category() { return Pack().categoryInfos.back(); }

    template <class Value>
    bool Scalar(Value&& value) {
        if (skipped_ > 0) return true;
        // With no frame open and nothing skipped, the scalar is the root itself.
        if (frames_.empty()) {
            rootIsObject_ = false;
            return true;
        }
        // Asked first, so that no Json value is built for a member that is ignored.
        if (Wants(frames_.back())) Take(Json(std::forward<Value>(value)));
        return true;
    }

    bool Open(const Json& empty) {
        // Skipped containers count too, so the limit also covers parts the game ignores. Reading
        // goes on, and Finish refuses the catalogue.
        if (++open_ > Platform::kMaxJsonDepth) tooDeep_ = true;
        if (skipped_ > 0) {
            // Counted so that the matching Close finds the way back. For an unknown member holding
            // [[1], 2], skipped_ runs 1, 2, 1, 0.
            ++skipped_;
            return true;
        }
        Role role = Role::Skipped;
        if (frames_.empty()) {
            // Reads rootSeen_ before it is set: a second outermost container clears the flag
            // again, and Finish then rejects the text.
            rootIsObject_ = empty.is_object() && !rootSeen_;
            rootSeen_ = true;
            if (rootIsObject_) role = Role::Root;
        } else if (Wants(frames_.back())) {
            role = Take(empty);
        }
        if (role == Role::Skipped)
            skipped_ = 1;
        else
            frames_.push_back({role});
        return true;
    }

    bool Close() {
        --open_;
        // Skipped containers lie inside the top frame, so they are unwound first and the frame
        // stays until its own end.
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        // The list has ended, so spare room kept for further paths can go.
        if (frames_.back().role == Role::LevelFiles) Category().fileNames.ShrinkToFit();
        frames_.pop_back();
        return true;
    }

    // In an object the last key decides. In an array every element counts, since even an unusable
    // one holds a place.
    static bool Wants(const Frame& frame) {
        switch (frame.role) {
            case Role::Root:
            case Role::Pack:
            case Role::Category:
                return frame.key != Key::Other;
            default:
                return true;
        }
    }

    /// Takes a value of the innermost container (a container as its empty self); for a
    /// container, what it is.
    Role Take(const Json& value) {
        // Taken by reference because the colour case advances the channel in the stored frame.
        Frame& frame = frames_.back();
        const bool object = value.is_object();
        switch (frame.role) {
            case Role::Root:
                return TakeRootMember(frame, value);
            case Role::Packs:
                // Appended before the type is looked at: an entry such as 5 leaves an empty pack,
                // and the packs after it keep their index.
                catalogue_.packInfos.emplace_back();
                return object ? Role::Pack : Role::Skipped;
            case Role::Pack:
                return TakePackMember(frame.key, value);
            case Role::Color: {
                float* channels[] = {&Pack().color.r, &Pack().color.g, &Pack().color.b,
                                     &Pack().color.a};
                // Two values set red and green and leave the other channels as they were; values
                // after the fourth are dropped.
                if (frame.channel < 4) *channels[frame.channel++] = J::AsFloat(value);
                return Role::Skipped;
            }
            case Role::Categories:
                // As with packs, an entry that is no object still leaves an empty category in its
                // place.
                Pack().categoryInfos.emplace_back();
                return object ? Role::Category : Role::Skipped;
            case Role::Category:
                return TakeCategoryMember(frame.key, value);
            case Role::LevelFiles:
                // Anything but a path is a missing entry that keeps its place.
                Category().fileNames.AddMissing();
                // An object or array in the list is one missing entry, and its contents add
                // nothing.
                return Role::Skipped;
            case Role::Skipped:
                break;
        }
        return Role::Skipped;
    }

    Role TakeRootMember(Frame& frame, const Json& value) {
        if (frame.key == Key::PackInfos) {
            // Cleared whatever the new value is, so a repeated key replaces the earlier packs
            // instead of adding to them, and a value that is no array leaves none.
            catalogue_.packInfos.clear();
            return value.is_array() ? Role::Packs : Role::Skipped;
        }
        // The key can only be Setting here, as Wants has turned Other away, so the index is one
        // ReadKey found.
        ApplySetting(kSettingFields[frame.setting], value, catalogue_.settings);
        return Role::Skipped;
    }

    Role TakePackMember(Key key, const Json& value) {
        PackInfo& pack = Pack();
        switch (key) {
            case Key::PackName:
                pack.packName = J::AsText(value);
                return Role::Skipped;
            case Key::Background:
                pack.background = J::AsText(value);
                return Role::Skipped;
            case Key::Color:
                // Starts from white again, so a shorter second colour does not keep channels of
                // the first.
                pack.color = Platform::Color::White();
                return value.is_array() ? Role::Color : Role::Skipped;
            case Key::CategoryInfos:
                // Drops the categories of an earlier key of the same name in this pack.
                pack.categoryInfos.clear();
                return value.is_array() ? Role::Categories : Role::Skipped;
            default:
                return Role::Skipped;
        }
    }

    Role TakeCategoryMember(Key key, const Json& value) {
        CategoryInfo& category = Category();
        switch (key) {
            case Key::DisplayName:
                category.displayName = J::AsText(value);
                return Role::Skipped;
            case Key::CoinsAwarded:
                category.coinsAwarded = J::AsInt(value);
                return Role::Skipped;
            case Key::LevelFiles:
                // Drops the paths and missing entries of an earlier list in this category.
                category.fileNames.Clear();
                return value.is_array() ? Role::LevelFiles : Role::Skipped;
            default:
                return Role::Skipped;
        }
    }

    std::shared_ptr<const LevelFileLoader> loader_;
    CatalogueFile catalogue_;
    // Holds the containers looked into, outermost first; empty before the root opens, after it
    // closes and while the root itself is skipped.
    std::vector<Frame> frames_;
    std::size_t skipped_ = 0;  // depth inside a container whose contents are skipped
    int open_ = 0;             // containers open around the current event
    bool rootSeen_ = false;
    bool rootIsObject_ = false;
    bool tooDeep_ = false;
    bool syntaxError_ = false;
};

}  // namespace

std::optional<CatalogueFile> ReadCatalogueFile(const std::string& text,
                                               const LevelFileLoader& loader, std::string* error) {
    // One shared copy serves all categories. An empty loader becomes a null pointer, because level
    // creation tests the pointer to treat the entries as missing.
    const auto shared = loader ? std::make_shared<const LevelFileLoader>(loader) : nullptr;
    {
        // The block drops this reader, with whatever it took before a failed scan, so the second
        // attempt starts empty and no pack is stored twice.
        CatalogueReader reader(shared);
        if (ScanPlainJson(text, reader)) return reader.Finish(true, error);
    }
    CatalogueReader reader(shared);
    // Strict parsing makes text after the root an error, and comments in the text are errors as
    // well.
    const bool parsed = Json::sax_parse(text, &reader, nlohmann::json::input_format_t::json,
                                        /*strict=*/true, /*ignore_comments=*/false);
    return reader.Finish(parsed, error);
}

}  // namespace Lexora
