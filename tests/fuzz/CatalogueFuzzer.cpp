// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue file with its level files, numbered and walked as the game does, on
// arbitrary text. The input is the catalogue text, then level texts, each part after a
// line "--"; a "levelFiles" entry "N" names the N-th level text (from 0) and any other name
// is a missing file. No crash, no sanitizer report, and the numbering and the navigation
// agree: game, pack and category numbers count up without gaps, every number finds its own
// level, the level after each is the next number, the last level has none after it, and a
// level's id and positions find it again. The catalogue's quick scanner, when it takes the
// text at all, gives the same parse events as the full parser, whether or not it hands plain
// strings over as they lie in the text.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/CatalogueFileScanner.h"
#include "content/CatalogueNavigation.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Lexora;
using Lexora::Fuzz::Check;

// Levels walked in full; a larger catalogue is sampled, since each walk is linear.
constexpr int kWalkedLevels = 64;

std::vector<std::string_view> Parts(std::string_view input) {
    std::vector<std::string_view> parts;
    constexpr std::string_view kSeparator = "\n--\n";
    for (std::size_t at; (at = input.find(kSeparator)) != std::string_view::npos;) {
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(input);
    return parts;
}

// For each category in order, whether each entry is missing from the start: neither its
// text nor a loader for it. Taken before the entries become levels.
std::vector<std::vector<bool>> MissingEntries(const std::vector<PackInfo>& packs) {
    std::vector<std::vector<bool>> missing;
    for (const auto& pack : packs)
        for (const auto& category : pack.categoryInfos) {
            auto& entries = missing.emplace_back();
            category.fileNames.ForEachEntry(
                [&](std::size_t, bool path) { entries.push_back(!path || !category.fileLoader); });
            for (const auto& file : category.levelFiles)
                entries.push_back(!file.text && !file.loader);
        }
    return missing;
}

void CheckNumbering(const std::vector<PackInfo>& packs,
                    const std::vector<std::vector<bool>>& missingEntries, int& total) {
    total = 0;
    std::size_t index = 0;
    for (std::size_t p = 0; p < packs.size(); ++p) {
        int inPack = 0;
        for (std::size_t c = 0; c < packs[p].categoryInfos.size(); ++c) {
            const auto& category = packs[p].categoryInfos[c];
            const auto& entries = missingEntries[index++];
            Check(category.fileNames.Empty() && category.levelFiles.empty());
            Check(category.LevelDatas.size() == entries.size());
            for (std::size_t l = 0; l < category.LevelDatas.size(); ++l) {
                const LevelData& level = category.LevelDatas[l];
                Check(!level.IsLoaded());
                Check(level.PackIndex == static_cast<int>(p));
                Check(level.CategoryIndex == static_cast<int>(c));
                Check(level.LevelIndex == static_cast<int>(l));
                Check(level.CategoryLevelNumber == static_cast<int>(l) + 1);
                Check(level.PackLevelNumber == ++inPack);
                Check(level.GameLevelNumber == ++total);
                // Missing until read: an entry with neither its text nor a loader for it.
                if (entries[l]) Check(level.IsMissing());
            }
        }
    }
}

void CheckNavigation(std::vector<PackInfo>& packs, int total, int number) {
    const CataloguePlace place = FindLevelByNumber(packs, number);
    if (number < 1 || number > total) {
        Check(place.level == nullptr);
        return;
    }
    Check(place.level && place.pack && place.category);
    const LevelData& level = *place.level;
    Check(level.GameLevelNumber == number);
    Check(GetLevelData(packs, level.PackIndex, level.CategoryIndex, level.LevelIndex) == &level);

    const ActiveLevel active{place.pack, place.category, &level, nullptr};
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int index = -1;
    const bool hasNext = GetNextLevel(packs, active, pack, category, index);
    // Empty categories or packs after the last level keep it from being "the last level of
    // the last category", so only one direction holds.
    if (IsLastLevel(packs, level)) Check(number == total && !hasNext);
    if (hasNext) {
        Check(pack && category && index >= 0);
        // A next place in an empty category holds no level; starting it does nothing.
        if (static_cast<std::size_t>(index) < category->LevelDatas.size())
            Check(category->LevelDatas[static_cast<std::size_t>(index)].GameLevelNumber ==
                  number + 1);
    } else {
        Check(number == total);
    }

    const CataloguePlace found = FindInfos(packs, level.Id());
    Check(found.level && found.level->Id() == level.Id());
    Check(found.level->GameLevelNumber <= number);
}

// Every parse event, written down.
class EventLog final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string events;

    bool null() override { return Add("n"); }
    bool boolean(bool value) override { return Add(value ? "t" : "f"); }
    bool number_integer(number_integer_t value) override {
        return Add("i" + std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Add("u" + std::to_string(value));
    }
    bool number_float(number_float_t value, const string_t&) override {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Add("d" + std::to_string(bits));
    }
    bool string(string_t& value) override { return Add("s" + value); }
    bool binary(binary_t&) override { return Add("b"); }
    bool start_object(std::size_t) override { return Add("{"); }
    bool end_object() override { return Add("}"); }
    bool start_array(std::size_t) override { return Add("["); }
    bool end_array() override { return Add("]"); }
    bool key(string_t& value) override { return Add("k" + value); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Add(const std::string& event) {
        events += std::to_string(event.size()) + ":" + event;
        return true;
    }
};

// The same log, handed plain strings straight from the text.
class PlainEventLog final : public PlainStringHandler {
public:
    EventLog log;

    bool null() override { return log.null(); }
    bool boolean(bool value) override { return log.boolean(value); }
    bool number_integer(number_integer_t value) override { return log.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return log.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return log.number_float(value, text);
    }
    bool string(string_t& value) override { return log.string(value); }
    bool plain_string(std::string_view value) override {
        std::string text(value);
        return log.string(text);
    }
    bool binary(binary_t& value) override { return log.binary(value); }
    bool start_object(std::size_t size) override { return log.start_object(size); }
    bool end_object() override { return log.end_object(); }
    bool start_array(std::size_t size) override { return log.start_array(size); }
    bool end_array() override { return log.end_array(); }
    bool key(string_t& value) override { return log.key(value); }
    bool parse_error(std::size_t at, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        return log.parse_error(at, token, error);
    }
};

void CheckQuickScan(std::string_view text) {
    EventLog quick;
    PlainEventLog plain;
    const bool scanned = ScanPlainJson(text, quick);
    Check(ScanPlainJson(text, plain) == scanned);
    if (!scanned) return;
    EventLog full;
    Check(nlohmann::json::sax_parse(text, &full));
    Check(quick.events == full.events);
    Check(plain.log.events == full.events);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto parts = Parts(std::string_view(reinterpret_cast<const char*>(bytes), size));
    const LevelFileLoader loader = [&parts](const std::string& name) -> std::optional<std::string> {
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
        if (ec != std::errc() || end != name.data() + name.size() || index + 1 >= parts.size())
            return std::nullopt;
        return std::string(parts[index + 1]);
    };
    CheckQuickScan(parts[0]);
    std::string error;
    auto catalogue = ReadCatalogueFile(std::string(parts[0]), loader, &error);
    Check(catalogue.has_value() || !error.empty());
    if (!catalogue) return 0;
    auto& packs = catalogue->packInfos;
    const auto missingEntries = MissingEntries(packs);
    int missingLogged = 0;
    CreateCategoryLevelDatas(packs, [&](const std::string&) { ++missingLogged; });

    int total = 0;
    CheckNumbering(packs, missingEntries, total);
    int missing = 0;
    for (const auto& entries : missingEntries)
        for (bool entry : entries) missing += entry ? 1 : 0;
    Check(missingLogged == missing);

    for (int number : {-1, 0, total + 1}) CheckNavigation(packs, total, number);
    if (total <= kWalkedLevels) {
        for (int number = 1; number <= total; ++number) CheckNavigation(packs, total, number);
    } else {
        for (int number : {1, 2, total / 2, total - 1, total})
            CheckNavigation(packs, total, number);
    }
    return 0;
}
