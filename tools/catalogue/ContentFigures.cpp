// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ContentFigures.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/Definitions.h"
#include "content/LetterRules.h"
#include "content/Utf8.h"
#include "levelgen/WordList.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {

namespace {

// Measures an assets folder and prints the result as a table. MeasureContent reads the catalogue,
// the common list and the definitions, then passes each level to two Tally objects: one for its
// pack and one that runs on through the whole catalogue. A pack's Tally becomes a row through
// Figures and is then merged into the total. The merged total cannot see a run of shapes that
// crosses a pack boundary, so that number comes from the second Tally and FormatContentFigures
// puts it in the last row.
constexpr double kBoardWidth = 1000;
constexpr double kBoardHeight = 790;
constexpr double kCellGap = 12;
constexpr double kMaxCell = 150;
constexpr int kTenYears = 3653;

// Sorts its own copy, so the caller's order stays. The index is size * percent / 100 rounded down:
// 10 values at 50 give index 5, the sixth smallest. The cap at size - 1 keeps 100 percent inside
// the vector.
int Percentile(std::vector<int> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, values.size() * percent / 100);
    return values[at];
}

// Sums over the levels of a pack (or of all packs).
struct Tally {
    // One entry per word occurrence, kept raw because percentiles of the total cannot be worked
    // out from the percentiles of the packs.
    std::vector<int> ranks;
    std::vector<int> rarest;
    std::set<std::string> distinct;
    int levels = 0, policy = 0, spelling = 0, longestRun = 0, run = 0;
    // No real level has negative counts, so the first level added always starts a run of 1.
    std::pair<int, int> lastShape{-1, -1};
    // cellMin means something only once grids is above 0; until then its 0 stands for "no grid
    // yet".
    double cellSum = 0, cellMin = 0;
    int grids = 0;

    // Levels must be added in play order, since the run compares each one with the level added
    // just before it.
    void Add(const LevelData& level, const LevelGen::WordList& common,
             const ContentPolicy& policy_) {
        ++levels;
        int hardest = 0;
        for (const WordData& word : level.Words()) {
            const int rank = common.RankOf(word.Word);
            // A word without a rank counts as the list's size, so it weighs as a rare word instead
            // of dropping out of the percentiles.
            const int known = rank < 0 ? common.Size() : rank;
            ranks.push_back(known);
            hardest = std::max(hardest, known);
            // Upper case makes spellings that differ only in case one word for the definition
            // coverage.
            distinct.insert(Utf8::ToUpper(word.Word));
            const WordClass wordClass = policy_.ClassOf(word.Word);
            // Both counters go up per occurrence: a British word used in three levels adds 3 to
            // spelling and nothing to policy.
            if (wordClass == WordClass::British)
                ++spelling;
            else if (wordClass != WordClass::Allowed)
                ++policy;
        }
        rarest.push_back(hardest);
        const std::pair<int, int> shape{static_cast<int>(level.WheelLetters().size()),
                                        static_cast<int>(level.Words().size())};
        // Shapes (5,6), (5,6), (5,7) give runs 1, 2, 1, and longestRun stays 2.
        run = shape == lastShape ? run + 1 : 1;
        lastShape = shape;
        longestRun = std::max(longestRun, run);
        if (level.LevelType() == LevelData::Grid) {
            const double cell = BoardCellSize(level.BoardRows(), level.BoardCols());
            cellMin = grids == 0 ? cell : std::min(cellMin, cell);
            cellSum += cell;
            ++grids;
        }
    }

    // Takes the larger of the two longest runs and leaves run and lastShape alone, so runs are not
    // joined across the two tallies.
    void Merge(const Tally& other) {
        ranks.insert(ranks.end(), other.ranks.begin(), other.ranks.end());
        rarest.insert(rarest.end(), other.rarest.begin(), other.rarest.end());
        distinct.insert(other.distinct.begin(), other.distinct.end());
        levels += other.levels;
        policy += other.policy;
        spelling += other.spelling;
        longestRun = std::max(longestRun, other.longestRun);
        // Without this test a pack with no grids would bring its cellMin of 0 into the minimum.
        // The grids count must still be the old one here, so it is added last.
        if (other.grids > 0)
            cellMin = grids == 0 ? other.cellMin : std::min(cellMin, other.cellMin);
        cellSum += other.cellSum;
        grids += other.grids;
    }

    PackContentFigures Figures(std::string name, const Definitions* definitions) const {
        PackContentFigures f;
        f.packName = std::move(name);
        f.levels = levels;
        f.rankP50 = Percentile(ranks, 50);
        f.rankP90 = Percentile(ranks, 90);
        f.rankP99 = Percentile(ranks, 99);
        // max_element on an empty vector returns end(), which must not be dereferenced.
        f.rankMax = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
        f.rarestP50 = Percentile(rarest, 50);
        f.rarestP90 = Percentile(rarest, 90);
        f.policyViolations = policy;
        f.spellingViolations = spelling;
        f.longestShapeRun = longestRun;
        // A null definitions pointer or a pack without words leaves the coverage at 0. Otherwise 3
        // defined words out of 4 distinct ones give 75.
        if (definitions && !distinct.empty()) {
            int defined = 0;
            for (const std::string& word : distinct) {
                const auto definition = definitions->Lookup(word);
                defined += definition && definition->senseCount > 0 ? 1 : 0;
            }
            f.definitionCoverage = 100.0 * defined / static_cast<double>(distinct.size());
        }
        f.meanCellSize = grids > 0 ? cellSum / grids : 0;
        f.minCellSize = cellMin;
        return f;
    }
};

}  // namespace

double BoardCellSize(int rows, int cols) {
    if (rows <= 0 || cols <= 0) return 0;
    const double byHeight = (kBoardHeight - kCellGap * (rows - 1)) / rows;
    const double byWidth = (kBoardWidth - kCellGap * (cols - 1)) / cols;
    return std::min({kMaxCell, byHeight, byWidth});
}

ContentFigures MeasureContent(const std::filesystem::path& assetsDir, const ContentPolicy& policy,
                              const std::string& dailyFrom) {
    ContentFigures figures;
    const Platform::TextAssets assets(assetsDir.string());
    const auto text = assets.Load("catalogue.json");
    if (!text) {
        figures.error = "cannot read " + (assetsDir / "catalogue.json").string();
        return figures;
    }
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, &figures.error);
    if (!catalogue) return figures;
    const auto commonText = assets.Load(catalogue->settings.dailyPuzzleWordFile);
    const LetterRules* rules = LetterRules::ForLanguage(catalogue->settings.language);
    // A common list that cannot be loaded is read as empty text, and a language without letter
    // rules falls back to the English ones; neither stops the measuring.
    const LevelGen::WordList common = LevelGen::WordList::FromText(
        commonText.value_or(""), rules ? *rules : LetterRules::English());
    // Stays null when there is no definitions file. Figures only borrows the pointer.
    std::unique_ptr<Definitions> definitions;
    if (auto definitionsText = assets.Load(std::string(Definitions::kAssetPath)))
        definitions = Definitions::Parse(std::move(*definitionsText));
    figures.readable = true;
    CreateCategoryLevelDatas(catalogue->packInfos, nullptr);

    Tally all;
    // If one pack ends with two levels of a shape and the next opens with three of it, this tally
    // counts 5 where the merged one counts 3.
    Tally across;  // one run of shapes over the whole catalogue
    for (const PackInfo& pack : catalogue->packInfos) {
        Tally tally;
        for (const CategoryInfo& category : pack.categoryInfos) {
            for (const LevelData& level : category.LevelDatas) {
                // A skipped level touches neither tally, so the levels on both sides of it can
                // still form one run.
                if (level.IsMissing() || level.Id().empty()) continue;
                tally.Add(level, common, policy);
                across.Add(level, common, policy);
            }
        }
        figures.packs.push_back(tally.Figures(pack.packName, definitions.get()));
        all.Merge(tally);
    }
    figures.all = all.Figures("all", definitions.get());
    figures.longestShapeRun = across.longestRun;
    figures.dailyFrom = dailyFrom;
    // A start date that does not parse, or an empty common list, leaves the daily figures at their
    // defaults.
    if (const auto first = ParseIsoDate(dailyFrom); first && common.Size() > 0)
        figures.daily = MeasureDaily(MakeDailySchedule(common, *first, kTenYears),
                                     CatalogueWheels(assetsDir), common.Rules());
    return figures;
}

std::string FormatContentFigures(const ContentFigures& figures) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %6s %24s %13s %6s %8s %5s %8s %11s\n", "pack", "levels",
                  "word rank p50/p90/p99/max", "rarest p50/90", "policy", "spelling", "run",
                  "defined", "cell mean/min");
    out << line;
    auto row = [&](const PackContentFigures& f) {
        char ranks[48], rarest[32], cells[32];
        std::snprintf(ranks, sizeof ranks, "%d/%d/%d/%d", f.rankP50, f.rankP90, f.rankP99,
                      f.rankMax);
        std::snprintf(rarest, sizeof rarest, "%d/%d", f.rarestP50, f.rarestP90);
        std::snprintf(cells, sizeof cells, "%.0f/%.0f", f.meanCellSize, f.minCellSize);
        std::snprintf(line, sizeof line, "%-16s %6d %24s %13s %6d %8d %5d %7.1f%% %11s\n",
                      f.packName.c_str(), f.levels, ranks, rarest, f.policyViolations,
                      f.spellingViolations, f.longestShapeRun, f.definitionCoverage, cells);
        out << line;
    };
    for (const PackContentFigures& pack : figures.packs) row(pack);
    // Works on a copy because figures is const; the copy's run is replaced by the one counted
    // across packs.
    PackContentFigures all = figures.all;
    all.longestShapeRun = figures.longestShapeRun;
    row(all);
    out << "daily from " << figures.dailyFrom << ": " << FormatDailyFigures(figures.daily);
    return out.str();
}

}  // namespace Lexora::Tools
