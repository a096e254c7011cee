/*
 * Turns a JSON plan into level files and a catalogue.json, then validates what was written. The
 * plan, word list and optional blocklist are read first, and a failure there returns before a file
 * is touched. Each category sets ramps for seed length and word count; for each of its levels one
 * shared picker looks for a seed word that gives exactly that many words. The picker remembers the
 * letters it has used, so the order of packs, categories and levels affects which seeds remain. A
 * level that cannot be made is reported and skipped, and the build goes on.
 */
#include "catalogue/ContentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "content/Utf8.h"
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
// Seeds tried per level before the build gives up on it.
constexpr int kSeedAttempts = 2000;

// A whole-number slope over the levels of a category; `last` may be below `first`.
struct Ramp {
    int first = 0;
    int last = 0;

    // Value for level i of n, evenly from first to last, rounded to the nearest.
    int At(int i, int n) const {
        // A single level takes the first value, which also avoids dividing by zero below.
        if (n <= 1) return first;
        int span = last - first;
        // Division truncates towards zero, so half the divisor is added first, with the sign of
        // the span. From 3 to 5 over four levels, i = 1 gives (4 + 3) / 6 = 1, so 4; i = 2 gives
        // 11 / 6 = 1, again 4; i = 3 gives 15 / 6 = 2, so 5. From 5 to 3, i = 1 gives -7 / 6 = -1,
        // so 4.
        int scaled = 2 * span * i + (span >= 0 ? n - 1 : -(n - 1));
        return first + scaled / (2 * (n - 1));
    }
};

struct CategoryPlan {
    std::string folder;
    std::string displayName;
    int coinsAwarded = 0;
    int levels = 0;
    Ramp letters;
    Ramp words;
    int minWordLength = 3;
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
    uint64_t seed = 1;
    // Each level whose number in the game is a multiple of this is a list level; 0 makes them all
    // grids.
    int listEvery = 0;
    Json settings;
    std::vector<PackPlan> packs;
};

// [4, 7] is a ramp and a plain 5 is the constant 5 to 5. An array of another length falls through
// to get<int>, which throws.
Ramp ReadRamp(const Json& node) {
    if (node.is_array() && node.size() == 2) return {node[0].get<int>(), node[1].get<int>()};
    int value = node.get<int>();
    return {value, value};
}

// Throws nlohmann's exceptions on a plan of the wrong shape; the caller reports them.
Plan ReadPlan(const fs::path& planPath) {
    std::ifstream in(planPath);
    if (!in) throw std::runtime_error("cannot read " + planPath.string());
    Json root = Json::parse(in);
    // Paths in the plan are relative to the plan's own folder, not the working directory; an
    // absolute path replaces the base when joined.
    fs::path base = planPath.parent_path();
    Plan plan;
    plan.wordsPath = base / root.at("words").get<std::string>();
    plan.assetsDir = base / root.at("assets").get<std::string>();
    if (root.contains("blocklist"))
        plan.blocklistPath = base / root.at("blocklist").get<std::string>();
    plan.seed = root.value("seed", uint64_t{1});
    plan.listEvery = root.value("listEvery", 0);
    plan.settings = root.value("settings", Json::object());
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
            category.minWordLength = node.value("minWordLength", 3);
            pack.categories.push_back(std::move(category));
        }
        plan.packs.push_back(std::move(pack));
    }
    return plan;
}

// The word's letters in code point order: one key for every anagram.
std::u32string SortedLetters(const std::string& word) {
    std::u32string letters = Utf8::Decode(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Picks seed words and generates levels from them. It keeps a reference to the word list, which
// must outlive it, and one instance has to serve the whole build for used letters to be
// remembered.
class SeedPicker {
public:
    SeedPicker(const WordList& list, const GeneratorOptions& base) : words(list), options(base) {
        letterKeys.reserve(static_cast<size_t>(words.Size()));
        for (int rank = 0; rank < words.Size(); ++rank) {
            byLength[words.Length(rank)].push_back(rank);
            // Sorted once here, since Make looks up the key of each word of the wanted length
            // every time it is called.
            letterKeys.push_back(SortedLetters(words.Word(rank)));
        }
    }

    // The level `id` with `wordCount` words from a seed of `length` letters, or none.
    std::optional<GeneratedLevel> Make(const std::string& id, int length, int wordCount,
                                       int minWordLength, LevelKind kind, uint64_t seed) {
        GeneratorOptions levelOptions = options;
        levelOptions.maxWords = wordCount;
        levelOptions.minWordLength = minWordLength;
        LevelGenerator generator(words, levelOptions);
        // Each level has its own random sequence, so the shuffle does not depend on how many
        // numbers earlier levels drew. Renaming a folder changes the id and so the order in which
        // seeds are tried.
        SplitMix64 random(seed ^ HashText(id));

        std::vector<int> unused;
        for (int rank : byLength[length]) {
            // Comparing sorted letters drops anagrams of used seeds too: after "tea", "eat" is no
            // longer offered. If no word has this length the list is empty and the result is none.
            if (!usedLetters.count(letterKeys[static_cast<size_t>(rank)])) unused.push_back(rank);
        }
        // Windows of familiar seeds, most familiar first, each tried in a random order; a
        // later window only when no seed of the earlier ones gives the level.
        std::optional<GeneratedLevel> best;
        int accepted = 0;
        int attempts = 0;
        // With 150 unused words the windows hold 60, 60 and 30. A window that gives even one
        // acceptable level is the last one opened.
        for (size_t start = 0; start < unused.size() && !best && attempts < kSeedAttempts;
             start += kSeedWindow) {
            const size_t count = std::min<size_t>(kSeedWindow, unused.size() - start);
            std::vector<int> window(count);
            std::copy_n(unused.begin() + static_cast<long>(start), count, window.begin());
            random.Shuffle(window);
            for (int rank : window) {
                // Counted before the cheap test below, so seeds with too few words use up the
                // limit as well.
                if (++attempts > kSeedAttempts) break;
                // Too few words to spell: no layout can give the level, so none is tried.
                if (static_cast<int>(generator.Candidates(words.Word(rank)).size()) < wordCount)
                    continue;
                auto level = generator.Generate(words.Word(rank), id, kind, seed);
                // The generator may return fewer words than asked for; only an exact match keeps
                // the category's ramp.
                if (!level || static_cast<int>(level->words.size()) != wordCount) continue;
                if (!best || Better(*level, *best)) best = std::move(level);
                if (++accepted == kSeedsCompared) break;
            }
        }
        if (best) usedLetters.insert(SortedLetters(best->letters));
        return best;
    }

private:
    // More crossings win; on a tie the fuller grid does. The fill ratios are compared by
    // cross-multiplying, which avoids fractions: 20 cells in 5 x 6 against 18 in 5 x 5 compares
    // 500 with 540, so the second is better. Equal levels give false, and the earlier one stays.
    static bool Better(const GeneratedLevel& a, const GeneratedLevel& b) {
        if (a.crossings != b.crossings) return a.crossings > b.crossings;
        return a.letterCells * b.rows * b.cols > b.letterCells * a.rows * a.cols;
    }

    const WordList& words;
    GeneratorOptions options;
    std::map<int, std::vector<int>> byLength;
    std::vector<std::u32string> letterKeys;  // by rank
    std::set<std::u32string> usedLetters;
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
    auto words = WordList::Load(plan.wordsPath.string());
    if (!words) {
        errors << "lexora-levels: cannot read " << plan.wordsPath.string() << "\n";
        outcome.planError = true;
        return outcome;
    }

    // These rules reach only the validation at the end. The picker does not know the blocklist, so
    // a blocked word in a generated level appears as an error in the report.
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

    SeedPicker picker(*words, GeneratorOptions{});
    Json catalogue = plan.settings;
    // This is a reference into `catalogue`. An ordered JSON object keeps its members in a vector,
    // so adding another key to `catalogue` while `packs` is in use could leave the reference
    // dangling. The same goes for `categories` and `files` below.
    Json& packs = catalogue["packInfos"] = Json::array();
    int gameLevel = 0;
    bool complete = true;
    for (const PackPlan& pack : plan.packs) {
        std::error_code ec;
        // Clears the pack's earlier levels, so files from a longer previous build do not linger
        // beside the new ones.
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
                // Advances even when the level then fails, so one failure does not shift which
                // later levels are lists.
                ++gameLevel;
                const std::string name = LevelFileName(i + 1);
                const std::string id =
                    pack.folder + "-" + category.folder + "-" + name.substr(0, 3);
                // The first test keeps a listEvery of 0 from reaching the remainder. With 5,
                // levels 5, 10 and 15 of the game are lists, counted across packs.
                const bool list = plan.listEvery > 0 && gameLevel % plan.listEvery == 0;
                const int length = category.letters.At(i, category.levels);
                const int wordCount = category.words.At(i, category.levels);
                auto level = picker.Make(id, length, wordCount, category.minWordLength,
                                         list ? LevelKind::List : LevelKind::Grid, plan.seed);
                if (!level) {
                    errors << "lexora-levels: no seed of " << length << " letters gives level "
                           << id << " " << wordCount << " words\n";
                    complete = false;
                    // Leaves the level out of the catalogue but carries on, so one run names all
                    // the levels the word list cannot supply.
                    continue;
                }
                const std::string path =
                    "levels/" + pack.folder + "/" + category.folder + "/" + name;
                if (!WriteText(plan.assetsDir / path, ToJson(*level).dump(2) + "\n", errors)) {
                    complete = false;
                }
                // Listed even if the write failed, so the validation below examines that path as
                // well.
                files.push_back(path);
            }
            categories.push_back(std::move(categoryJson));
        }
        packs.push_back(std::move(packJson));
    }
    // Written after the levels and before the validation, which reads it back from disk.
    if (!WriteText(plan.assetsDir / "catalogue.json", catalogue.dump(2) + "\n", errors)) {
        complete = false;
    }
    log << "wrote " << gameLevel << " levels in " << plan.packs.size() << " packs to "
        << plan.assetsDir.lexically_normal().string() << "\n";
    // Tells whether all levels were made and all files written; the report judges their content
    // separately, and is produced for an incomplete build too.
    outcome.built = complete;
    outcome.report = ValidateCatalogue(plan.assetsDir, rules);
    return outcome;
}

}  // namespace Lexora::Tools
