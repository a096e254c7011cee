// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped definitions file: it loads, finds base forms of real level words, and
// defines nearly every level word of the catalogue, with the first senses a player expects. (Where
// WordNet is installed, the definitions_up_to_date check also proves it holds every level word
// WordNet knows.)
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/Definitions.h"

namespace Lexora {
namespace {

const Definitions& Shipped() {
    static const auto definitions = [] {
        std::string error;
        auto loaded = Definitions::Load(
            std::string(LEXORA_ASSETS_DIR "/") + std::string(Definitions::kAssetPath), &error);
        if (!loaded) ADD_FAILURE() << error;
        return loaded;
    }();
    return *definitions;
}

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(std::string(LEXORA_ASSETS_DIR) + "/" + relative);
    return nlohmann::json::parse(in);
}

TEST(ShippedDefinitions, BaseFormsOfLevelWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"HEARTS", "heart"}, {"RAN", "run"},     {"CRIES", "cry"},   {"BOXES", "box"},
        {"STOPPED", "stop"}, {"HOPED", "hope"},  {"MICE", "mouse"},  {"HOTTEST", "hot"},
        {"TONGS", "tongs"},  {"SNORT", "snort"}, {"WOLVES", "wolf"}, {"TRIED", "try"},
    };
    for (const auto& [word, base] : cases) {
        const auto definition = Shipped().Lookup(word);
        ASSERT_TRUE(definition) << word;
        EXPECT_EQ(definition->baseForm, base) << word;
        EXPECT_GE(definition->senseCount, 1u) << word;
    }
    const auto run = Shipped().Lookup("RUN");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->partCount, 2u);
    EXPECT_EQ(run->senseCount, 3u);
}

TEST(ShippedDefinitions, FirstSensesAPlayerExpects) {
    using P = PartOfSpeech;
    const struct {
        const char* word;
        const char* base;
        const char* alsoFormOf;
        PartOfSpeech part;
        const char* firstGloss;
    } cases[] = {
        // A word of its own first, then the base form it is also a form of.
        {"SAW", "saw", "see", P::Noun, "hand tool having a toothed blade for cutting"},
        {"LEFT", "left", "leave", P::Adjective, nullptr},
        {"BUILDING", "building", "build", P::Noun, nullptr},
        // Not the slur, not the statesman, not the agency.
        {"TACO", "taco", "", P::Noun, "a tortilla rolled cupped around a filling"},
        {"HIPPO", "hippo", "", P::Noun, nullptr},
        {"WHO", "who", "", P::Pronoun, "what or which person or people"},
        // Function words WordNet leaves out.
        {"THE", "the", "", P::Determiner, nullptr},
        {"SHOULD", "should", "", P::Verb, nullptr},
        {"YOURS", "yours", "", P::Pronoun, nullptr},
        {"BECAUSE", "because", "", P::Conjunction, "for the reason that"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto definition = Shipped().Lookup(c.word);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->baseForm, c.base);
        EXPECT_EQ(definition->alsoFormOf, c.alsoFormOf);
        ASSERT_GE(definition->senseCount, 1u);
        EXPECT_EQ(definition->senses[0].partOfSpeech, c.part);
        if (c.firstGloss) {
            EXPECT_EQ(definition->senses[0].gloss, c.firstGloss);
        }
    }
    // The hippo is the animal, not the ancient town.
    EXPECT_EQ(Shipped().Lookup("HIPPO")->senses[0].gloss.find("town"), std::string_view::npos);
}

TEST(ShippedDefinitions, DefineNearlyEveryLevelWord) {
    std::set<std::string> words;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& pack : catalogue["packInfos"])
        for (const auto& category : pack["categoryInfos"])
            for (const auto& file : category["levelFiles"]) {
                const nlohmann::json level = ReadJson(file.get<std::string>());
                for (const auto& entry : level["words"]) words.insert(entry["word"]);
            }
    ASSERT_FALSE(words.empty());
    std::size_t defined = 0;
    for (const std::string& word : words) defined += Shipped().Lookup(word).has_value();
    // The curated senses cover what WordNet leaves out ("the", "should"); a handful of
    // words stay undefined, and far fewer defined means the file is stale.
    EXPECT_GE(static_cast<double>(defined), 0.99 * static_cast<double>(words.size()))
        << defined << " of " << words.size() << " level words defined";
    RecordProperty("level_words", static_cast<int>(words.size()));
    RecordProperty("level_words_defined", static_cast<int>(defined));
}

TEST(ShippedDefinitions, EachLanguageFolderHoldsEnglishTranslationsOfItsOwnWords) {
    // A folder's file must say it holds its language's words, or the popup shows none of
    // it; and a few common words show the translation a player expects.
    const struct {
        const char* code;
        const char* word;
        const char* firstGloss;
    } cases[] = {
        {"es", "MAR", "sea"},
        {"es", "PERRO", "dog"},
        {"fr", "MAISON", "house"},
        {"fr", "CHATS", "cat"},
        {"de",
         "STRA\xc3\x9f"
         "E",
         "street"},
        {"de", "HUNDE", "dog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string path = std::string(LEXORA_ASSETS_DIR "/languages/") + c.code + "/" +
                                 std::string(Definitions::kAssetPath);
        if (!std::ifstream(path)) continue;  // the language is not in this tree
        std::string error;
        const auto definitions = Definitions::Load(path, &error);
        ASSERT_TRUE(definitions) << error;
        EXPECT_EQ(definitions->Language(), c.code);
        EXPECT_EQ(definitions->TranslationLanguage(), "en");
        const auto definition = definitions->Lookup(c.word);
        ASSERT_TRUE(definition);
        ASSERT_GE(definition->senseCount, 1u);
        EXPECT_NE(std::string(definition->senses[0].gloss).find(c.firstGloss), std::string::npos)
            << definition->senses[0].gloss;
    }
}

}  // namespace
}  // namespace Lexora
