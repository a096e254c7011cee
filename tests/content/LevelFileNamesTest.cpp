// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelFileNames.h"

namespace Lexora {
namespace {

// "" stands for a missing entry.
LevelFileNames Listed(const std::vector<std::string>& entries) {
    // Entries go in one at a time and in order, so the index of an entry in the vector is also its
    // index in the result.
    LevelFileNames names;
    for (const auto& entry : entries) {
        // An empty string cannot be tested as a path here, because it is turned into a missing
        // entry before it reaches AddPath.
        if (entry.empty())
            names.AddMissing();
        else
            names.AddPath(entry);
    }
    return names;
}

// Reads back by index, in contrast to the two walking methods tested below. A missing entry comes
// back as "", so the result compares directly with the list given to Listed.
std::vector<std::string> Read(const LevelFileNames& names) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < names.Size(); ++i) {
        EXPECT_EQ(names.IsPath(i), !names.Name(i).empty()) << i;
        entries.push_back(names.Name(i));
    }
    return entries;
}

TEST(LevelFileNames, EveryEntryReadsBackWhateverItSharesWithTheOnesBefore) {
    std::vector<std::string> many;
    // With the six missing entries (before 1, 7, 16, 17, 32 and 33) this makes 46 entries.
    for (int i = 1; i <= 40; ++i) {
        // Missing entries at and after block starts, names that share all, part or nothing.
        if (i % 16 == 0 || i % 16 == 1 || i == 7) many.push_back("");
        many.push_back(i % 5 == 0 ? "other/" + std::to_string(i) + ".json"
                                  : "levels/p1/c2/" + std::to_string(1000 + i) + ".json");
    }
    // Near neighbours from a small alphabet: the shared start and end fall anywhere in a
    // word of eight bytes, or the names hold one another.
    std::vector<std::string> near;
    // A fixed seed gives the same names on each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps around, so the overflow here is well defined. Multiplier and
        // increment are both odd, so the lowest bit flips each time and the branch below
        // alternates between erasing and inserting.
        seed = seed * 1103515245 + 12345;
        std::string name = near.empty() ? "levels/abcdefgh/001.json" : near.back();
        // The position runs from 0 to the size inclusive: an insertion can append, and an erase at
        // the very end removes nothing, which repeats the name before.
        const std::size_t at = (seed >> 8) % (name.size() + 1);
        if (seed & 1)
            name.insert(at, 1 + (seed >> 20) % 3, static_cast<char>('a' + (seed >> 4) % 3));
        else
            name.erase(at, (seed >> 20) % 4);
        // An emptied name would be read as a missing entry, so "x" takes its place and the list
        // stays one of paths only.
        near.push_back(name.empty() ? "x" : name);
    }
    const std::string longName(300, 'x');  // lengths past one byte of varint
    // The name with a zero byte inside needs its length, 22 (17 + 1 + 4), or the string would end
    // at the zero and equal its neighbour.
    const std::vector<std::vector<std::string>> cases = {
        many,
        near,
        {"a.json", "a.json", "a.json.bak", "a.j", "b"},
        {"", "", "only.json"},
        {longName, longName + "y", "z" + longName},
        {std::string("levels/b/001.json\0.txt", 22), "levels/b/001.json"},
        {},
    };
    for (const auto& entries : cases) {
        const LevelFileNames names = Listed(entries);
        EXPECT_EQ(Read(names), entries);
        std::vector<bool> paths;
        // Comparing the index with the number of entries seen so far catches a skipped, repeated
        // or reordered entry.
        names.ForEachEntry([&](std::size_t i, bool path) {
            EXPECT_EQ(i, paths.size());
            paths.push_back(path);
        });
        // The loop below indexes paths by the entries' positions, so a short walk has to end the
        // test here.
        ASSERT_EQ(paths.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(paths[i], !entries[i].empty());
        std::vector<std::string> walked;
        names.ForEachName([&](std::size_t i, std::string_view name, bool path) {
            EXPECT_EQ(i, walked.size());
            EXPECT_EQ(path, !name.empty());
            walked.emplace_back(name);
        });
        EXPECT_EQ(walked, entries);
    }
}

TEST(LevelFileNames, EntriesAddedAfterShrinkingFollowOn) {
    // Each start is followed by a path, a missing entry and another path, so additions also cross
    // from one block to the next.
    for (int before : {3, 16, 17}) {  // inside a block, at its end, one into the next
        std::vector<std::string> entries;
        for (int i = 0; i < before; ++i) entries.push_back("levels/" + std::to_string(i) + ".json");
        LevelFileNames names = Listed(entries);
        names.ShrinkToFit();
        for (const std::string more : {"levels/9.json", "", "levels/10.json"}) {
            entries.push_back(more);
            if (more.empty())
                names.AddMissing();
            else
                names.AddPath(more);
        }
        EXPECT_EQ(Read(names), entries) << before;
    }
}

TEST(LevelFileNames, OutOfRangeAndClearedNameNothing) {
    LevelFileNames names = Listed({"a.json"});
    EXPECT_FALSE(names.IsPath(1));
    EXPECT_EQ(names.Name(1), "");
    // Index 0 was valid until here; after clearing it has to answer like any index past the end.
    names.Clear();
    EXPECT_TRUE(names.Empty());
    EXPECT_FALSE(names.IsPath(0));
    names.AddPath("b.json");
    EXPECT_EQ(Read(names), std::vector<std::string>{"b.json"});
}

}  // namespace
}  // namespace Lexora
