// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped English content policy against words an editor knows the answer for: the
// words the catalogue once asked for and should not have, slurs and profanity with their
// inflections and compounds, innocent words that hold the same letters, British spellings
// and words that are archaic or no words at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/ContentPolicy.h"

namespace Lexora::Tools {
namespace {

const ContentPolicy& Shipped() {
    static const ContentPolicy policy = [] {
        auto loaded = ContentPolicy::Load(ContentPolicy::DefaultPath());
        if (!loaded) throw std::runtime_error("no policy.txt");
        return *loaded;
    }();
    return policy;
}

struct Expectation {
    const char* group;
    std::vector<const char*> words;
    bool levelWord;
    bool pays;
};

TEST(ContentPolicy, TheShippedPolicyKnowsWhereEachWordMayGo) {
    const Expectation groups[] = {
        {"once level words",
         {"sodomy", "sexes", "sexing", "sexual", "labia", "panties", "nudity", "heroin", "narc",
          "reefer", "toke", "bong", "coked"},
         false,
         true},
        {"slurs",
         {"nigger", "niggers", "kike", "spic",   "wetback", "chink",  "gook",   "jap",
          "wop",    "gyp",     "fag",  "faggot", "dyke",    "tranny", "retard", "raghead",
          "coon",   "dago",    "paki", "honky",  "squaw",   "redskin"},
         false,
         false},
        {"profanity and its family",
         {"bullshit",    "wanking", "fuck",       "fucking",      "fucker",    "motherfucker",
          "clusterfuck", "shit",    "shithead",   "bullshitting", "horseshit", "cunt",
          "twat",        "wanker",  "bitch",      "bitchy",       "asshole",   "bastard",
          "piss",        "pissed",  "cocksucker", "dickhead",     "whore",     "slut",
          "jackass",     "dumbass", "goddamn"},
         false,
         false},
        {"sexual and drug words",
         {"sex", "sexy", "porn", "pornography", "orgasm", "erotic", "penis", "vagina", "condom",
          "stripper", "rape", "rapist", "cocaine", "marijuana", "junkie", "stoner", "bong"},
         false,
         true},
        {"innocent words holding the letters",
         {"class",    "pass",       "grape",     "title",      "scrap",     "saturday", "sturdy",
          "cocktail", "therapist",  "shiitake",  "document",   "peacock",   "assess",   "heroine",
          "essex",    "analysis",   "swank",     "spade",      "taco",      "screw",    "prickly",
          "snigger",  "winegrower", "saltwater", "woodpecker", "niggardly", "pinprick"},
         true,
         true},
        {"British spellings",
         {"colour", "centre", "realise", "defence", "theatre", "storey", "lorry", "grey",
          "travelled", "catalogue", "whilst", "nought"},
         false,
         true},
        {"archaic, clipped and no words",
         {"ere", "thee", "thou", "spake", "doth", "verily", "whats", "gonna", "wanna", "gotta",
          "kinda", "dunno", "nite", "thru", "rev"},
         false,
         true},
    };
    for (const Expectation& group : groups) {
        for (const char* word : group.words) {
            // Some innocent words are not common enough for the common list; only the ones
            // it holds are level words, so the test asks the class, not the list.
            if (group.levelWord)
                EXPECT_TRUE(Shipped().AllowsLevelWord(word))
                    << group.group << ": " << word << " is "
                    << ContentPolicy::Name(Shipped().ClassOf(word));
            else
                EXPECT_FALSE(Shipped().AllowsLevelWord(word)) << group.group << ": " << word;
            EXPECT_EQ(Shipped().AllowsExtraWord(word), group.pays) << group.group << ": " << word;
        }
    }
    EXPECT_EQ(Shipped().ClassOf("FUCKING"), WordClass::Profanity);  // any case
}

}  // namespace
}  // namespace Lexora::Tools
