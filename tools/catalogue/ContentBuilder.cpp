// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ContentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "catalogue/ContentPolicy.h"
#include "content/LetterRules.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/SplitMix64.h"
#include "levelgen/WordList.h"

namespace Lexora::Tools {

using namespace LevelGen;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Seeds are drawn among this many of the most familiar unused words of the wanted length.
constexpr int kSeedWindow = 60;
// Acceptable seeds compared per level before the best grid is kept.
constexpr int kSeedsCompared = 3;
// Grid heights tried in turn: the board shows 10 x 8 cells at the size 10 x 10 shows 10 x 10
// less a fifth, so a shorter grid is worth a try before a taller one.
constexpr int kGridRows[] = {8, 9, 10};
// Seeds tried per level before the build gives up on it.
constexpr int kSeedAttempts = 2000;

// Values spread evenly over a category's levels: level i of n lies between two of them and
// takes the value between them, rounded to the nearest.
struct Ramp {
    std::vector<int> values{0};

    int At(int i, int n) const {
        const int knots = static_cast<int>(values.size());
        if (n <= 1 || knots == 1) return values.front();
        // Position i * (knots - 1) / (n - 1), as a whole part and a remainder over n - 1.
        const int scaled = i * (knots - 1);
        const int at = std::min(scaled / (n - 1), knots - 2);
        const int rest = scaled - at * (n - 1);
        const int span = values[at + 1] - values[at];
        const int step = 2 * span * rest + (span >= 0 ? n - 1 : -(n - 1));
        return values[at] + step / (2 * (n - 1));
    }
};

struct CategoryPlan {
    std::string folder;
    std::string displayName;
    int coinsAwarded = 0;
    int levels = 0;
    Ramp letters;
    Ramp words;
    Ramp maxRank;  // 0: no familiarity cap
    int minWordLength = 3;
};

// Every `every`th game level from `from` on is easier than its neighbours: fewer letters and
// words, and a lower familiarity cap.
struct Breather {
    int every = 0;
    int from = 1;
    int letters = 0;
    int words = 0;
    int rankPercent = 100;
};

// The colour stays raw JSON and is copied to the catalogue as it stands; the validation at the end
// judges its channels.
struct PackPlan {
    std::string folder;
    std::string packName;
    Json color;
    std::string background;
    std::vector<CategoryPlan> categories;
};

struct Plan {
    fs::path wordsPath;
    fs::path assetsDir;
    std::optional<fs::path> blocklistPath;
    std::optional<fs::path> policyPath;
    uint64_t seed = 1;
    Breather breather;
    int listEvery = 0;
    Json settings;
    std::string language = "en";  // the catalogue's, from its settings
    std::vector<PackPlan> packs;
};

Ramp ReadRamp(const Json& node) {
    Ramp ramp;
    if (!node.is_array()) {
        ramp.values = {node.get<int>()};
        return ramp;
    }
    if (node.empty()) throw std::runtime_error("a ramp needs at least one value");
    ramp.values.clear();
    for (const Json& value : node) ramp.values.push_back(value.get<int>());
    return ramp;
}

// Throws nlohmann's exceptions on a plan of the wrong shape; the caller reports them.
Plan ReadPlan(const fs::path& planPath) {
    std::ifstream in(planPath);
    if (!in) throw std::runtime_error("cannot read " + planPath.string());
    Json root = Json::parse(in);
    fs::path base = planPath.parent_path();
    Plan plan;
    plan.wordsPath = base / root.at("words").get<std::string>();
    plan.assetsDir = base / root.at("assets").get<std::string>();
    if (root.contains("blocklist"))
        plan.blocklistPath = base / root.at("blocklist").get<std::string>();
    if (root.contains("policy")) plan.policyPath = base / root.at("policy").get<std::string>();
    if (root.contains("breather")) {
        const Json& node = root.at("breather");
        plan.breather.every = node.at("every").get<int>();
        plan.breather.from = node.value("from", 1);
        plan.breather.letters = node.value("letters", 0);
        plan.breather.words = node.value("words", 0);
        plan.breather.rankPercent = node.value("rankPercent", 100);
    }
    plan.seed = root.value("seed", uint64_t{1});
    plan.listEvery = root.value("listEvery", 0);
    plan.settings = root.value("settings", Json::object());
    plan.language = plan.settings.value("language", plan.language);
    for (const Json& packNode : root.at("packs")) {
        PackPlan pack;
        pack.folder = packNode.at("folder").get<std::string>();
        pack.packName = packNode.at("packName").get<std::string>();
        pack.color = packNode.at("color");
        pack.background = packNode.at("background").get<std::string>();
        for (const Json& node : packNode.at("categories")) {
            CategoryPlan category;
            category.folder = node.at("folder").get<std::string>();
            category.displayName = node.at("displayName").get<std::string>();
            category.coinsAwarded = node.at("coinsAwarded").get<int>();
            category.levels = node.at("levels").get<int>();
            category.letters = ReadRamp(node.at("letters"));
            category.words = ReadRamp(node.at("words"));
            if (node.contains("maxRank")) category.maxRank = ReadRamp(node.at("maxRank"));
            category.minWordLength = node.value("minWordLength", 3);
            pack.categories.push_back(std::move(category));
        }
        plan.packs.push_back(std::move(pack));
    }
    return plan;
}

// The word's wheel letters (by the language's rules) in code point order: one key for every
// anagram, and for every spelling of the same letters (TAMBIÉN, TAMBIEN).
std::u32string SortedLetters(const std::string& word, const LetterRules& rules) {
    std::u32string letters = rules.Letters(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

class SeedPicker {
public:
    SeedPicker(const WordList& list, const GeneratorOptions& base) : words(list), options(base) {
        letterKeys.reserve(static_cast<size_t>(words.Size()));
        for (int rank = 0; rank < words.Size(); ++rank) {
            byLength[words.Length(rank)].push_back(rank);
            letterKeys.push_back(SortedLetters(words.Word(rank), words.Rules()));
        }
        // The daily puzzle's wheels stay out of the catalogue.
        const DailyPool daily(words);
        dailyCycleWeeks = daily.CycleWeeks();
        for (int weekday = 0; weekday < 7; ++weekday)
            for (int rank : daily.Seeds(weekday))
                usedLetters.insert(letterKeys[static_cast<size_t>(rank)]);
        dailyWheels = static_cast<int>(usedLetters.size());
    }

    /// Weeks before a daily puzzle's wheel comes back, and the wheels kept for the daily
    /// puzzle.
    int DailyCycleWeeks() const { return dailyCycleWeeks; }
    int DailyWheels() const { return dailyWheels; }

    // The level `id` with `wordCount` words from a seed of `length` letters, every word
    // under the familiarity cap `maxRank` (0: none), or none.
    std::optional<GeneratedLevel> Make(const std::string& id, int length, int wordCount,
                                       int minWordLength, int maxRank, LevelKind kind,
                                       uint64_t seed) {
        GeneratorOptions levelOptions = options;
        levelOptions.maxWords = wordCount;
        levelOptions.minWordLength = minWordLength;
        levelOptions.maxRank = maxRank;
        // One generator per grid height, the shortest first: the board is wider than tall,
        // so a grid of fewer rows shows larger cells.
        std::vector<std::unique_ptr<LevelGenerator>> generators;
        for (int rows : kGridRows) {
            levelOptions.crossword.maxRows = rows;
            generators.push_back(std::make_unique<LevelGenerator>(words, levelOptions));
        }
        const LevelGenerator& generator = *generators.back();
        SplitMix64 random(seed ^ HashText(id));

        std::vector<int> unused;
        for (int rank : byLength[length]) {
            if (maxRank > 0 && rank >= maxRank) break;
            if (!usedLetters.count(letterKeys[static_cast<size_t>(rank)])) unused.push_back(rank);
        }
        // Windows of familiar seeds, most familiar first, each tried in a random order; a
        // later window only when no seed of the earlier ones gives the level.
        std::optional<GeneratedLevel> best;
        int accepted = 0;
        int attempts = 0;
        for (size_t start = 0; start < unused.size() && !best && attempts < kSeedAttempts;
             start += kSeedWindow) {
            const size_t count = std::min<size_t>(kSeedWindow, unused.size() - start);
            std::vector<int> window(count);
            std::copy_n(unused.begin() + static_cast<long>(start), count, window.begin());
            random.Shuffle(window);
            for (int rank : window) {
                if (++attempts > kSeedAttempts) break;
                // Too few words to spell: no layout can give the level, so none is tried.
                if (static_cast<int>(generator.Candidates(words.Word(rank)).size()) < wordCount)
                    continue;
                std::optional<GeneratedLevel> level;
                for (const auto& shaped : generators) {
                    level = shaped->Generate(words.Word(rank), id, kind, seed);
                    if (level && static_cast<int>(level->words.size()) == wordCount) break;
                    if (kind == LevelKind::List) break;
                }
                if (!level || static_cast<int>(level->words.size()) != wordCount) continue;
                if (!best || Better(*level, *best)) best = std::move(level);
                if (++accepted == kSeedsCompared) break;
            }
        }
        if (best) usedLetters.insert(SortedLetters(best->letters, words.Rules()));
        return best;
    }

private:
    static bool Better(const GeneratedLevel& a, const GeneratedLevel& b) {
        if (a.rows != b.rows) return a.rows < b.rows;
        if (a.crossings != b.crossings) return a.crossings > b.crossings;
        return a.letterCells * b.rows * b.cols > b.letterCells * a.rows * a.cols;
    }

    const WordList& words;
    GeneratorOptions options;
    std::map<int, std::vector<int>> byLength;
    std::vector<std::u32string> letterKeys;  // by rank
    std::set<std::u32string> usedLetters;
    int dailyCycleWeeks = 0;
    int dailyWheels = 0;
};

bool WriteText(const fs::path& path, const std::string& text, std::ostream& errors) {
    std::error_code ec;
    // The error code is ignored because a folder that could not be made shows up as a failed open
    // below.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only at that point is
    // noticed too.
    out.close();
    if (!out) {
        errors << "lexora-levels: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

std::string LevelFileName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", index);
    return name;
}

}  // namespace

BuildOutcome BuildContent(const std::string& planPath, std::ostream& log, std::ostream& errors) {
    BuildOutcome outcome;
    Plan plan;
    try {
        plan = ReadPlan(planPath);
    } catch (const std::exception& e) {
        errors << "lexora-levels: plan " << planPath << ": " << e.what() << "\n";
        outcome.planError = true;
        return outcome;
    }
    // The words are spelled by the rules of the catalogue's language.
    const LetterRules* letterRules = LetterRules::ForLanguage(plan.language);
    if (!letterRules) {
        errors << "lexora-levels: plan " << planPath << ": language \"" << plan.language
               << "\" is not one the game knows (en, es, fr, de)\n";
        outcome.planError = true;
        return outcome;
    }
    auto words = WordList::Load(plan.wordsPath.string(), *letterRules);
    if (!words) {
        errors << "lexora-levels: cannot read " << plan.wordsPath.string() << "\n";
        outcome.planError = true;
        return outcome;
    }

    CatalogueRules rules;
    if (plan.blocklistPath) {
        auto blocked = ReadBlocklist(*plan.blocklistPath);
        if (!blocked) {
            errors << "lexora-levels: cannot read " << plan.blocklistPath->string() << "\n";
            outcome.planError = true;
            return outcome;
        }
        rules.blockedWords = std::move(*blocked);
    }
    std::optional<ContentPolicy> policy;
    if (plan.policyPath) {
        std::string error;
        policy = ContentPolicy::Load(*plan.policyPath, &error);
        if (!policy) {
            errors << "lexora-levels: " << error << "\n";
            outcome.planError = true;
            return outcome;
        }
        rules.policy = &*policy;
    }

    SeedPicker picker(*words, GeneratorOptions{});
    Json catalogue = plan.settings;
    Json& packs = catalogue["packInfos"] = Json::array();
    int gameLevel = 0;
    bool complete = true;
    for (const PackPlan& pack : plan.packs) {
        std::error_code ec;
        fs::remove_all(plan.assetsDir / "levels" / pack.folder, ec);
        Json packJson;
        packJson["packName"] = pack.packName;
        packJson["color"] = pack.color;
        packJson["background"] = pack.background;
        Json& categories = packJson["categoryInfos"] = Json::array();
        for (const CategoryPlan& category : pack.categories) {
            Json categoryJson;
            categoryJson["displayName"] = category.displayName;
            categoryJson["coinsAwarded"] = category.coinsAwarded;
            Json& files = categoryJson["levelFiles"] = Json::array();
            for (int i = 0; i < category.levels; ++i) {
                ++gameLevel;
                const std::string name = LevelFileName(i + 1);
                const std::string id =
                    pack.folder + "-" + category.folder + "-" + name.substr(0, 3);
                const bool list = plan.listEvery > 0 && gameLevel % plan.listEvery == 0;
                int length = category.letters.At(i, category.levels);
                int wordCount = category.words.At(i, category.levels);
                int maxRank = category.maxRank.At(i, category.levels);
                const Breather& breather = plan.breather;
                if (breather.every > 0 && gameLevel >= breather.from &&
                    (gameLevel - breather.from) % breather.every == breather.every - 1) {
                    length = std::max(3, length - breather.letters);
                    wordCount = std::max(2, wordCount - breather.words);
                    maxRank = maxRank * breather.rankPercent / 100;
                }
                auto level = picker.Make(id, length, wordCount, category.minWordLength, maxRank,
                                         list ? LevelKind::List : LevelKind::Grid, plan.seed);
                if (!level) {
                    errors << "lexora-levels: no seed of " << length << " letters gives level "
                           << id << " " << wordCount << " words\n";
                    complete = false;
                    continue;
                }
                const std::string path =
                    "levels/" + pack.folder + "/" + category.folder + "/" + name;
                if (!WriteText(plan.assetsDir / path, ToJson(*level).dump(2) + "\n", errors)) {
                    complete = false;
                }
                files.push_back(path);
            }
            categories.push_back(std::move(categoryJson));
        }
        packs.push_back(std::move(packJson));
    }
    if (!WriteText(plan.assetsDir / "catalogue.json", catalogue.dump(2) + "\n", errors)) {
        complete = false;
    }
    log << "wrote " << gameLevel << " levels in " << plan.packs.size() << " packs to "
        << plan.assetsDir.lexically_normal().string() << "; the daily puzzle keeps "
        << picker.DailyWheels() << " wheels out, a cycle of " << picker.DailyCycleWeeks()
        << " weeks\n";
    outcome.built = complete;
    outcome.report = ValidateCatalogue(plan.assetsDir, rules);
    return outcome;
}

}  // namespace Lexora::Tools
