// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/CatalogueNavigation.h"

namespace Lexora {
namespace {

// Checks how a catalogue text becomes packs, categories and levels, how the levels get their
// numbers, and how they are found again. The helpers build small catalogues whose ids make every
// expected number easy to work out. ReadCatalogueFile turns JSON into packs that know only their
// file names, CreateCategoryLevelDatas then numbers them, and the navigation functions work on the
// numbered result. A level's text is read only when something in it is needed, so several tests
// count the loader's calls. Numbering has to run before any search by number, and again after
// packs are added.
std::string ListLevel(const std::string& id) {
    return R"({"id":")" + id + R"(","type":1,"letters":"TO","words":[{"word":"TO"}]})";
}

// Ids run on from firstId, so Category("two", 4, 2) holds L4 and L5 from L4.json and L5.json. Each
// entry carries its text, so these categories need no loader.
CategoryInfo Category(const std::string& name, int firstId, int count) {
    CategoryInfo category;
    category.displayName = name;
    for (int i = 0; i < count; ++i) {
        const std::string id = "L" + std::to_string(firstId + i);
        category.levelFiles.push_back({id + ".json", ListLevel(id)});
    }
    return category;
}

// Pack 1: categories of 3 and 2 levels; pack 2: one category of 4 levels.
std::vector<PackInfo> TwoPacks() {
    // The ids L1 to L9 match the game numbers 1 to 9, which lets a test tell from either one which
    // level it has.
    std::vector<PackInfo> packs(2);
    packs[0].categoryInfos.push_back(Category("one", 1, 3));
    packs[0].categoryInfos.push_back(Category("two", 4, 2));
    packs[1].categoryInfos.push_back(Category("three", 6, 4));
    // An empty log function is accepted, so callers that expect no messages can leave it out.
    CreateCategoryLevelDatas(packs, {});
    return packs;
}

// Gathers a level's three zero-based indices and its three one-based numbers, so one comparison
// checks them all.
struct Numbers {
    int pack, category, level, game, packNumber, categoryNumber;
    bool operator==(const Numbers&) const = default;
};

Numbers NumbersOf(const LevelData& l) {
    return {l.PackIndex,       l.CategoryIndex,   l.LevelIndex,
            l.GameLevelNumber, l.PackLevelNumber, l.CategoryLevelNumber};
}

TEST(CatalogueNumbering, NumbersRunThroughGamePackAndCategory) {
    auto packs = TwoPacks();
    EXPECT_EQ(NumbersOf(packs[0].categoryInfos[0].LevelDatas[0]), (Numbers{0, 0, 0, 1, 1, 1}));
    // The second level of the second category comes after three others: fifth in the game and in
    // the pack, second in its category.
    EXPECT_EQ(NumbersOf(packs[0].categoryInfos[1].LevelDatas[1]), (Numbers{0, 1, 1, 5, 5, 2}));
    // The pack and category numbers start again at 1 in a new pack, while the game number runs on
    // from 5 to 6.
    EXPECT_EQ(NumbersOf(packs[1].categoryInfos[0].LevelDatas[0]), (Numbers{1, 0, 0, 6, 1, 1}));
    EXPECT_EQ(NumbersOf(packs[1].categoryInfos[0].LevelDatas[3]), (Numbers{1, 0, 3, 9, 4, 4}));
    // Numbering must not parse any level, or a large catalogue would pay for all of them at the
    // start.
    for (const auto& pack : packs)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas) EXPECT_FALSE(level.IsLoaded());
}

TEST(CatalogueNumbering, AMissingEntryKeepsTheNumbersAfterIt) {
    std::vector<PackInfo> packs(1);
    packs[0].categoryInfos.push_back(Category("animals", 1, 3));
    // An entry with neither text nor loader counts as missing.
    packs[0].categoryInfos[0].levelFiles[1].text.reset();
    std::vector<std::string> logged;
    CreateCategoryLevelDatas(packs, [&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(logged, (std::vector<std::string>{"Null level file in category: animals"}));
    const auto& levels = packs[0].categoryInfos[0].LevelDatas;
    // The missing level keeps its place with number 2, so the level after it stays number 3.
    // Dropping it would shift every later number.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels[1].IsMissing());
    EXPECT_EQ(levels[1].GameLevelNumber, 2);
    EXPECT_EQ(levels[2].GameLevelNumber, 3);
    EXPECT_EQ(levels[2].Id(), "L3");
}

TEST(CatalogueNumbering, EntriesBecomeLevelsOnceAndARerunOnlyRenumbers) {
    std::vector<PackInfo> packs(1);
    packs[0].categoryInfos.push_back(Category("a", 1, 2));
    packs[0].categoryInfos[0].levelFiles.push_back({"gone.json", std::nullopt, nullptr});
    // Before numbering the count comes from the entries, afterwards from the levels made of them.
    // It must be 3 both times, with the missing entry included.
    EXPECT_EQ(packs[0].categoryInfos[0].LevelCount(), 3);
    std::vector<std::string> logged;
    const auto log = [&logged](const std::string& line) { logged.push_back(line); };
    CreateCategoryLevelDatas(packs, log);
    const auto& category = packs[0].categoryInfos[0];
    // The names moved into the levels: the entries are gone, the count is not.
    EXPECT_TRUE(category.levelFiles.empty());
    EXPECT_EQ(category.LevelCount(), 3);
    EXPECT_EQ(category.LevelDatas[1].SourceName(), "L2.json");
    EXPECT_EQ(category.LevelDatas[2].SourceName(), "gone.json");

    // A pack put in front and a second run: the levels are kept, their numbers follow.
    packs.insert(packs.begin(), PackInfo{});
    // The two new levels take numbers 1 and 2, so the three old ones move from 1 to 3 up to 3 to
    // 5.
    packs[0].categoryInfos.push_back(Category("new", 10, 2));
    CreateCategoryLevelDatas(packs, log);
    const auto& moved = packs[1].categoryInfos[0].LevelDatas;
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(NumbersOf(moved[0]), (Numbers{1, 0, 0, 3, 1, 1}));
    EXPECT_EQ(NumbersOf(moved[2]), (Numbers{1, 0, 2, 5, 3, 3}));
    // The id survives the second run although the entries are gone, so the levels were kept and
    // not made anew.
    EXPECT_EQ(moved[1].Id(), "L2");
    EXPECT_EQ(packs[0].categoryInfos[0].LevelDatas[1].GameLevelNumber, 2);
    EXPECT_EQ(logged, std::vector<std::string>{"Null level file in category: a"}) << "said once";
}

// A large catalogue makes the levels of a category only when they are looked into: until
// then the category has its count and its numbers, and reaching one level by its number
// makes no other category.
TEST(CatalogueNumbering, ListedLevelsAreMadeWhenTheirCategoryIsFirstLookedInto) {
    // The first pack has a category of two paths and one of three entries whose middle one is a
    // number. The second pack has a category with a single path.
    const std::string text =
        R"({"packInfos":[{"categoryInfos":[{"levelFiles":["a1.json","a2.json"]},)"
        R"({"levelFiles":["b1.json",7,"b3.json"]}]},)"
        R"({"categoryInfos":[{"levelFiles":["c1.json"]}]}]})";
    std::vector<std::string> reads;
    // The path itself becomes the level's id, so an id shows which file was read.
    auto catalogue = ReadCatalogueFile(text, [&reads](const std::string& path) {
        reads.push_back(path);
        return std::optional<std::string>(ListLevel(path));
    });
    ASSERT_TRUE(catalogue);
    auto& packs = catalogue->packInfos;
    // A level given by its text follows the listed ones of its category.
    packs[1].categoryInfos[0].levelFiles.push_back({"c2.json", ListLevel("c2")});
    int logged = 0;
    CreateCategoryLevelDatas(packs, [&logged](const std::string&) { ++logged; });
    EXPECT_EQ(logged, 1) << "the entry that is not a path, told at once";

    // These references last only until a pack is inserted further down, which moves the elements.
    // The code after that looks the levels up again.
    const auto& a = packs[0].categoryInfos[0].LevelDatas;
    const auto& b = packs[0].categoryInfos[1].LevelDatas;
    const auto& c = packs[1].categoryInfos[0].LevelDatas;
    EXPECT_FALSE(a.IsMade());
    EXPECT_FALSE(b.IsMade());
    EXPECT_TRUE(c.IsMade()) << "a category given levels has them made";
    // The size and the first and last numbers are known without making the levels. The category
    // before takes 1 and 2, so this one covers 3 to 5, its missing entry included.
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(b.FirstGameLevelNumber(), 3);
    EXPECT_EQ(b.LastGameLevelNumber(), 5);

    // Number 5 lies in the range 3 to 5, at index 5 - 3 = 2. The ranges are enough to pass over
    // the first category, so it stays unmade.
    const CataloguePlace place = FindLevelByNumber(packs, 5);
    ASSERT_TRUE(place.level);
    EXPECT_FALSE(a.IsMade());
    EXPECT_TRUE(b.IsMade());
    EXPECT_EQ(place.level, &b[2]);
    EXPECT_EQ(NumbersOf(b[2]), (Numbers{0, 1, 2, 5, 5, 3}));
    EXPECT_EQ(b[2].SourceName(), "b3.json");
    EXPECT_TRUE(b[1].IsMissing());
    EXPECT_TRUE(reads.empty()) << "made, not read";
    // The id stands in the level's text, so this is the first call that needs the loader, and it
    // reads that one file alone.
    EXPECT_EQ(b[2].Id(), "b3.json");
    EXPECT_EQ(reads, std::vector<std::string>{"b3.json"});

    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].SourceName(), "c1.json");
    EXPECT_EQ(c[1].Id(), "c2");
    // Two and three levels come before this category, so its second level is number 7 in the game
    // and 2 in its pack.
    EXPECT_EQ(NumbersOf(c[1]), (Numbers{1, 0, 1, 7, 2, 2}));

    // Renumbered before they are made, the levels take their new numbers when made.
    packs.insert(packs.begin(), PackInfo{});
    packs[0].categoryInfos.push_back(Category("new", 10, 2));
    CreateCategoryLevelDatas(packs, {});
    const auto& moved = packs[1].categoryInfos[0].LevelDatas;
    // Renumbering changes only the category's range here. The levels are made by the access below
    // and take 3 and 4 from that range.
    EXPECT_FALSE(moved.IsMade());
    EXPECT_EQ(moved.FirstGameLevelNumber(), 3);
    EXPECT_EQ(NumbersOf(moved[1]), (Numbers{1, 0, 1, 4, 2, 2}));
    // This category had been made before the insertion, so its existing levels are renumbered in
    // place: the first goes from 3 to 5.
    EXPECT_EQ(NumbersOf(packs[1].categoryInfos[1].LevelDatas[0]), (Numbers{1, 1, 0, 5, 3, 1}));
}

TEST(CatalogueFileReading, LevelFileListsAreReadWhereverTheDocumentPutsThem) {
    struct Case {
        const char* name;
        const char* category;              // the one category's members
        std::vector<std::string> entries;  // "" for an entry that is not a path
    };
    // An entry that is not a path keeps its position as an empty name, because dropping it would
    // shift the numbers of the levels behind it.
    const Case cases[] = {
        {"paths and other values",
         R"("levelFiles":[1,"a.json",null,"b.json"])",
         {"", "a.json", "", "b.json"}},
        {"not an array", R"("levelFiles":"a.json")", {}},
        {"empty", R"("levelFiles":[])", {}},
        {"a repeated key: the last list",
         R"("levelFiles":["x.json"],"levelFiles":["y.json"])",
         {"y.json"}},
        {"a list inside an entry is no path",
         R"("levelFiles":[{"levelFiles":["inner.json"]},"b.json"])",
         {"", "b.json"}},
        {"a list in another member",
         R"("extra":{"levelFiles":["x.json"]},"levelFiles":["a.json"])",
         {"a.json"}},
    };
    for (const auto& c : cases) {
        // A pack-level list and a list of lists next to the category must not leak into it.
        const std::string text =
            R"({"levelFiles":["root.json"],"packInfos":[{"levelFiles":["pack.json"],)"
            R"("categoryInfos":[{"displayName":"C",)" +
            std::string(c.category) + R"(}]},{"categoryInfos":[{"levelFiles":[["n.json"]]}]}]})";
        // The loader finds nothing, which does no harm here: the test looks only at the names, and
        // these come from the catalogue text.
        const auto catalogue =
            ReadCatalogueFile(text, [](const std::string&) { return std::nullopt; });
        ASSERT_TRUE(catalogue) << c.name;
        const auto& files = catalogue->packInfos.at(0).categoryInfos.at(0).fileNames;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < files.Size(); ++i) {
            names.push_back(files.Name(i));
            // IsPath and a non-empty name must agree for every entry.
            EXPECT_EQ(files.IsPath(i), !files.Name(i).empty()) << c.name;
        }
        EXPECT_EQ(names, c.entries) << c.name;
        // A list inside the list is one entry without a path. Its inner n.json must not be taken
        // for a level.
        const auto& nested = catalogue->packInfos.at(1).categoryInfos.at(0).fileNames;
        ASSERT_EQ(nested.Size(), 1u) << c.name;
        EXPECT_FALSE(nested.IsPath(0)) << c.name;
    }
}

TEST(CatalogueFileReading, ALevelFileListNestedTooDeeplyRefusesTheCatalogue) {
    std::string deep;
    // Six brackets and braces are already open where this is inserted, so the nesting reaches 70,
    // past the limit of 64. The limit holds inside a level list too, even though a nested list
    // there is not used for anything.
    for (int i = 0; i < 64; ++i) deep += "[";
    for (int i = 0; i < 64; ++i) deep += "]";
    const std::string text = R"({"packInfos":[{"categoryInfos":[{"levelFiles":[)" + deep + "]}]}]}";
    std::string error;
    EXPECT_FALSE(ReadCatalogueFile(text, {}, &error));
    EXPECT_EQ(error, "the text nests deeper than 64 levels");
}

TEST(CatalogueNavigation, FindsALevelByGameNumber) {
    auto packs = TwoPacks();
    const auto four = FindLevelByNumber(packs, 4);
    // The whole place is checked: number 4 is the first level of the second category, after the
    // three levels of the first.
    EXPECT_EQ(four.pack, &packs[0]);
    EXPECT_EQ(four.category, &packs[0].categoryInfos[1]);
    EXPECT_EQ(four.level, &packs[0].categoryInfos[1].LevelDatas[0]);
    EXPECT_EQ(FindLevelByNumber(packs, 9).level, &packs[1].categoryInfos[0].LevelDatas[3]);
    // The catalogue ends at 9 and starts at 1, so the numbers just outside give a null level.
    EXPECT_EQ(FindLevelByNumber(packs, 10).level, nullptr);
    EXPECT_EQ(FindLevelByNumber(packs, 0).level, nullptr);
}

TEST(CatalogueNavigation, SkipsCategoriesWithoutLevelsWhenFindingByNumber) {
    std::vector<PackInfo> packs(1);
    packs[0].categoryInfos.push_back(Category("a", 1, 2));
    packs[0].categoryInfos.push_back(CategoryInfo{});
    packs[0].categoryInfos.push_back(Category("c", 3, 2));
    CreateCategoryLevelDatas(packs, {});
    // The empty category takes no number, so 3 follows directly on the 2 of the first category and
    // belongs to the third.
    EXPECT_EQ(FindLevelByNumber(packs, 3).category, &packs[0].categoryInfos[2]);
}

TEST(CatalogueNavigation, GetLevelDataChecksEveryIndex) {
    auto packs = TwoPacks();
    EXPECT_EQ(GetLevelData(packs, 1, 0, 2), &packs[1].categoryInfos[0].LevelDatas[2]);
    // Each call from here on has one index out of range, and the result is null. The level index 2
    // is one past the end of a category with two levels.
    EXPECT_EQ(GetLevelData(packs, 2, 0, 0), nullptr);
    EXPECT_EQ(GetLevelData(packs, 0, 2, 0), nullptr);
    EXPECT_EQ(GetLevelData(packs, 0, 1, 2), nullptr);
    EXPECT_EQ(GetLevelData(packs, -1, 0, 0), nullptr);
}

TEST(CatalogueNavigation, FindInfosMatchesTheIdExactly) {
    auto packs = TwoPacks();
    const auto found = FindInfos(packs, "L7");
    EXPECT_EQ(found.level, &packs[1].categoryInfos[0].LevelDatas[1]);
    EXPECT_EQ(found.category, &packs[1].categoryInfos[0]);
    EXPECT_EQ(found.pack, &packs[1]);
    // Only the case of the letter differs from an id that exists, so the comparison must be
    // case-sensitive.
    EXPECT_EQ(FindInfos(packs, "l7").level, nullptr);
}

// The last three fields matter only when found is true.
struct NextCase {
    int pack, category, level;  // the active level
    bool found;
    int nextPack, nextCategory, nextIndex;
};

TEST(CatalogueNavigation, NextLevelWalksCategoriesAndPacks) {
    auto packs = TwoPacks();
    const NextCase cases[] = {
        {0, 0, 0, true, 0, 0, 1},   // inside a category
        {0, 0, 2, true, 0, 1, 0},   // to the next category
        {0, 1, 1, true, 1, 0, 0},   // to the next pack
        {1, 0, 3, false, 0, 0, 0},  // the very last level
    };
    for (const auto& c : cases) {
        // The active level is given as pointers into packs, so packs must not grow or move while
        // it is in use.
        ActiveLevel active{&packs[c.pack], &packs[c.pack].categoryInfos[c.category],
                           &packs[c.pack].categoryInfos[c.category].LevelDatas[c.level], nullptr};
        PackInfo* pack = nullptr;
        CategoryInfo* category = nullptr;
        int index = -1;
        ASSERT_EQ(GetNextLevel(packs, active, pack, category, index), c.found)
            << c.pack << c.category << c.level;
        // After the last level there is no next place to compare.
        if (!c.found) continue;
        EXPECT_EQ(pack, &packs[c.nextPack]);
        EXPECT_EQ(category, &packs[c.nextPack].categoryInfos[c.nextCategory]);
        EXPECT_EQ(index, c.nextIndex);
    }
}

TEST(CatalogueNavigation, NextLevelPassesOverPacksWithoutCategories) {
    // The middle pack stays without categories, so the search has to go on past it to the third.
    std::vector<PackInfo> packs(3);
    packs[0].categoryInfos.push_back(Category("a", 1, 1));
    packs[2].categoryInfos.push_back(Category("c", 2, 1));
    CreateCategoryLevelDatas(packs, {});
    ActiveLevel active{&packs[0], &packs[0].categoryInfos[0],
                       &packs[0].categoryInfos[0].LevelDatas[0], nullptr};
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int index = -1;
    // The out values are read only after a true result, hence the assertion.
    ASSERT_TRUE(GetNextLevel(packs, active, pack, category, index));
    EXPECT_EQ(pack, &packs[2]);
    EXPECT_EQ(index, 0);
}

TEST(CatalogueNavigation, OnlyTheVeryLastLevelIsLast) {
    auto packs = TwoPacks();
    EXPECT_TRUE(IsLastLevel(packs, packs[1].categoryInfos[0].LevelDatas[3]));
    EXPECT_FALSE(IsLastLevel(packs, packs[1].categoryInfos[0].LevelDatas[2]));
    EXPECT_FALSE(IsLastLevel(packs, packs[0].categoryInfos[1].LevelDatas[1]));
    // A level that was never numbered as part of these packs must not pass for the last one.
    EXPECT_FALSE(IsLastLevel(packs, LevelData("{}")));
}

TEST(CatalogueFileReading, ReadsTreeSettingsAndLevelFilesOnlyWhenNeeded) {
    const std::string text = R"({"wordFile":"words/w.txt","coinsToStart":100,"coinCostPerHint":"7",
      "packInfos":[{"packName":"Meadow","color":[0.5,0.25,1],"background":"bg_meadow",
        "categoryInfos":[{"displayName":"Animals","coinsAwarded":25,"levelFiles":["levels/a.json","levels/gone.json",3]}]}]})";
    std::vector<std::string> reads;
    // Only levels/a.json can be read. The other path looks fine in the catalogue but has no file
    // behind it.
    auto loader = [&reads](const std::string& path) -> std::optional<std::string> {
        reads.push_back(path);
        if (path == "levels/a.json") return ListLevel("a");
        return std::nullopt;
    };
    std::string error;
    auto catalogue = ReadCatalogueFile(text, loader, &error);
    ASSERT_TRUE(catalogue) << error;
    const auto& s = catalogue->settings;
    EXPECT_EQ(s.wordFile, "words/w.txt");
    EXPECT_EQ(s.coinsToStart, 100);
    // The value is the string "7" in the text and still reads as a number.
    EXPECT_EQ(s.coinCostPerHint, 7);
    EXPECT_EQ(s.coinCostPerTargetHint, 25);  // absent: its default
    EXPECT_EQ(s.saveFileName, "save");
    ASSERT_EQ(catalogue->packInfos.size(), 1u);
    auto& pack = catalogue->packInfos[0];
    EXPECT_EQ(pack.packName, "Meadow");
    // The text gives three parts, and the fourth, the alpha, becomes 1.
    EXPECT_EQ(pack.color, (Platform::Color{0.5f, 0.25f, 1.f, 1.f}));
    EXPECT_EQ(pack.background, "bg_meadow");
    auto& category = pack.categoryInfos.at(0);
    EXPECT_EQ(category.displayName, "Animals");
    EXPECT_EQ(category.coinsAwarded, 25);
    ASSERT_EQ(category.fileNames.Size(), 3u);
    EXPECT_EQ(category.fileNames.Name(1), "levels/gone.json");
    EXPECT_TRUE(category.fileLoader);
    EXPECT_FALSE(category.fileNames.IsPath(2)) << "not a path: missing from the start";

    // Numbering needs only the entries: nothing is read until a level is looked into.
    std::vector<std::string> logged;
    // The log function is called again long after this returns, when a file turns out to be
    // unreadable, so what it captures must still exist then.
    CreateCategoryLevelDatas(catalogue->packInfos,
                             [&logged](const std::string& line) { logged.push_back(line); });
    const auto& levels = category.LevelDatas;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].GameLevelNumber, 3);
    EXPECT_TRUE(reads.empty());
    // Only the entry that is not a path is known to be missing at this point. The file that is
    // gone has not been looked for yet.
    EXPECT_EQ(logged, std::vector<std::string>{"Null level file in category: Animals"});

    EXPECT_EQ(levels[0].Id(), "a");
    // The id above caused the read, and the words and the missing flag are answered from the same
    // text.
    EXPECT_EQ(levels[0].Words().size(), 1u);
    EXPECT_FALSE(levels[0].IsMissing());
    EXPECT_EQ(reads, std::vector<std::string>{"levels/a.json"}) << "read once";
    // A file that cannot be read makes its level missing, said when it is first needed.
    EXPECT_TRUE(levels[1].IsMissing());
    EXPECT_EQ(levels[1].ParseError(), "the level file is missing");
    EXPECT_FALSE(levels[1].PlayabilityProblem().empty());
    // Three questions were put to the missing level, but its file was tried once, and the failure
    // is remembered.
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged.back(), "Null level file in category: Animals");
}

// The catalogue reads like a parsed document: a repeated key keeps its last value, a value of
// the wrong kind reads leniently, and anything that is not an object in a list of packs or
// categories still takes its place there.
TEST(CatalogueFileReading, ReadsEachShapeOfValueAsADocumentWould) {
    // The whole packInfos list is given twice and the second replaces the first, so the pack named
    // gone leaves no trace. Inside the first pack the same holds for its name, color and
    // categories, while the members under extra belong to no pack.
    const std::string text = R"({
      "packInfos":[{"packName":"gone"}],
      "coinsToStart":"120","coinsToStart":[7],"coinCostPerHint":3.9,"wordFile":12,
      "debugDisableLocking":"true","numLevelsTillAd":{"a":1},
      "packInfos":[
        {"packName":"first","packName":"A","color":[1,1],"color":[0.5,[0.1],"x"],
         "extra":{"packName":"inner","categoryInfos":[{"levelFiles":["no.json"]}]},
         "categoryInfos":[{"displayName":"lost"}],
         "categoryInfos":[7,{"displayName":2.5,"coinsAwarded":"9","levelFiles":["a.json",{}]}]},
        "not a pack",
        {"color":"red","background":true}
      ],
      "language":"es"})";
    std::string error;
    const auto catalogue = ReadCatalogueFile(
        text, [](const std::string&) { return std::nullopt; }, &error);
    ASSERT_TRUE(catalogue) << error;
    const auto& s = catalogue->settings;
    EXPECT_EQ(s.coinsToStart, 0) << "the last value, an array, reads as 0";
    // The fraction is cut off, not rounded, so 3.9 becomes 3.
    EXPECT_EQ(s.coinCostPerHint, 3);
    EXPECT_EQ(s.wordFile, "12");
    EXPECT_TRUE(s.debugDisableLocking);
    // A value of the wrong kind reads as 0, while an absent key, as on the next line, keeps its
    // default.
    EXPECT_EQ(s.numLevelsTillAd, 0);
    EXPECT_EQ(s.numLevelsTillFirstAd, GameSettings{}.numLevelsTillFirstAd);
    const auto& packs = catalogue->packInfos;
    // The plain string between the two objects counts as a pack with empty fields, so the third
    // pack stays at index 2.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].packName, "A");
    // The parts that are not numbers, a list and a string, read as 0. The missing alpha is 1.
    EXPECT_EQ(packs[0].color, (Platform::Color{0.5f, 0.f, 0.f, 1.f}));
    // The number 7 takes the first place as an empty category, and the real one follows at index
    // 1.
    ASSERT_EQ(packs[0].categoryInfos.size(), 2u);
    EXPECT_EQ(packs[0].categoryInfos[0].displayName, "");
    const auto& category = packs[0].categoryInfos[1];
    EXPECT_EQ(category.displayName, "2.5");
    EXPECT_EQ(category.coinsAwarded, 9);
    ASSERT_EQ(category.fileNames.Size(), 2u);
    EXPECT_EQ(category.fileNames.Name(0), "a.json");
    EXPECT_FALSE(category.fileNames.IsPath(1));
    EXPECT_EQ(packs[1].packName, "");
    EXPECT_TRUE(packs[1].categoryInfos.empty());
    // A color that is not a list gives white, unlike a list with bad parts, which gives 0 for each
    // of them.
    EXPECT_EQ(packs[2].color, Platform::Color::White());
    EXPECT_EQ(packs[2].background, "true");
    EXPECT_EQ(category.letterRules, LetterRules::ForLanguage("es")) << "named after the packs";
}

// Forms that only the full parser takes read the same as everywhere else.
TEST(CatalogueFileReading, ReadsEscapesMarksAndFarNumbersLikeTheRest) {
    // Rows without coinsToStart expect its default, 500. A number too low for an int stops at
    // INT_MIN, 1e-400 is too small to hold and reads as 0, and 2E1 is 20.
    const struct {
        std::string text;
        std::string wordFile;
        int coinsToStart;
    } cases[] = {
        {R"({"wordFile":"caf\u00e9 \"x\"\n","coinsToStart":1})", "caf\xC3\xA9 \"x\"\n", 1},
        {"\xEF\xBB\xBF{\"wordFile\":\"b\"}", "b", 500},
        {R"({"wordFile":"levels/long/na\"me\\x.json"})", "levels/long/na\"me\\x.json", 500},
        {"{\"wordFile\":\"levels/long/caf\xC3\xA9/name.json\"}",
         "levels/long/caf\xC3\xA9/name.json", 500},
        {R"({"wordFile":"\u00e9","coinsToStart":-99999999999999999999})", "\xC3\xA9", INT_MIN},
        {R"({"wordFile":"x","coinsToStart":1e-400})", "x", 0},
        {"{\"wordFile\":\"\xC3\xA9\xF0\x9F\x8C\xBC\",\"coinsToStart\":2E1}",
         "\xC3\xA9\xF0\x9F\x8C\xBC", 20},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto catalogue = ReadCatalogueFile(c.text, {}, &error);
        ASSERT_TRUE(catalogue) << c.text << ": " << error;
        EXPECT_EQ(catalogue->settings.wordFile, c.wordFile) << c.text;
        EXPECT_EQ(catalogue->settings.coinsToStart, c.coinsToStart) << c.text;
    }
}

TEST(CatalogueFileReading, TellsWhyATextIsRefused) {
    // 64 opening brackets and their closing ones. As the value of a member they sit inside one
    // object, which makes 65 levels, one too many.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    // The nesting message is given only for text that is otherwise valid: the same deep list
    // followed by a stray comma is reported as invalid JSON. A number too large to hold, such as
    // 1e400, is refused, although one too small is read as 0.
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "the text is not valid JSON"},
        {R"({"packInfos":[})", "the text is not valid JSON"},
        {R"({"packInfos":[]} {})", "the text is not valid JSON"},
        {R"({"x":1e400})", "the text is not valid JSON"},
        {"{\"x\":" + deep + "}", "the text nests deeper than 64 levels"},
        {"{\"x\":" + deep + ",}", "the text is not valid JSON"},
        {"\"text\"", "the text is not a JSON object"},
        {"[{}]", "the text is not a JSON object"},
        {"{\"x\":\"\xC0\xAF\"}", "the text is not valid JSON"},
        {"{\"x\":\"\xED\xA0\x80\"}", "the text is not valid JSON"},
        {"{\"x\":01}", "the text is not valid JSON"},
        {"{\"x\":\"a\tb\"}", "the text is not valid JSON"},
        {"{\"x\":\"levels/long\x01name.json\"}", "the text is not valid JSON"},
        {"{\"x\":\"levels/long\xFFname.json\"}", "the text is not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadCatalogueFile(c.text, {}, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // Taking one bracket off each end leaves 63 pairs. With the object around them that is exactly
    // 64 levels, which is still allowed.
    EXPECT_TRUE(ReadCatalogueFile("{\"x\":" + deep.substr(1, 126) + "}", {}, &error)) << error;
}

// The catalogue names its language once; its levels, read when first needed, follow that
// language's letter rules. Without one, or with one that has no rules, they are English.
TEST(CatalogueFileReading, TheLevelsFollowTheLettersOfTheCataloguesLanguage) {
    // The level has an accented letter on its wheel and two words, one with that letter and one
    // with the plain E, so the letter rules decide whether both can be spelled.
    const auto loader = [](const std::string&) -> std::optional<std::string> {
        return R"({"type":1,"letters":"TAMBI\u00c9N","words":[{"word":"TAMBI\u00c9N"},{"word":"BIEN"}]})";
    };
    struct Case {
        const char* language;  // null: none given
        std::string settingRead;
        std::u32string wheel;
    };
    // A language without rules is still stored as it was given, and only its letters fall back to
    // the English rules.
    const Case cases[] = {
        {"es", "es", U"TAMBIEN"},
        {nullptr, "en", U"TAMBI\u00C9N"},
        {"xx", "xx", U"TAMBI\u00C9N"},
    };
    for (const Case& c : cases) {
        // The language stands before the packs here and is left out altogether for the null case.
        const std::string language =
            c.language ? std::string(R"("language": ")") + c.language + "\", " : "";
        auto catalogue = ReadCatalogueFile(
            "{" + language + R"("packInfos": [{"categoryInfos": [{"levelFiles": ["a.json"]}]}]})",
            loader);
        ASSERT_TRUE(catalogue);
        EXPECT_EQ(catalogue->settings.language, c.settingRead);
        // A null log function is accepted as well.
        CreateCategoryLevelDatas(catalogue->packInfos, nullptr);
        const LevelData& level = catalogue->packInfos[0].categoryInfos[0].LevelDatas[0];
        EXPECT_EQ(level.WheelLetters(), c.wheel) << c.settingRead;
        // With the Spanish rules the wheel has a plain E, so BIEN can be spelled and no problem is
        // reported. With the others the wheel keeps the accented letter and has no E, so BIEN
        // cannot be spelled.
        EXPECT_EQ(level.PlayabilityProblem().empty(), c.wheel == U"TAMBIEN") << c.settingRead;
    }
}

TEST(CatalogueFileReading, RejectsATextThatIsNotAnObject) {
    std::string error;
    // An empty array is valid JSON, so it is refused for its kind and not for its syntax.
    EXPECT_FALSE(ReadCatalogueFile("[]", {}, &error));
    EXPECT_EQ(error, "the text is not a JSON object");
}

}  // namespace
}  // namespace Lexora
