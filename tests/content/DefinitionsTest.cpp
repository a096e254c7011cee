// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups over the file the definitions builder makes from its WordNet-format fixture
// (tools/definitions/fixtures), and the loader's refusal of damaged files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Definitions.h"

namespace Lexora {
namespace {

// Checks Definitions through two built files read from the source tree and through short texts
// given straight to Parse. The lookup tests share one loaded copy of the English fixture, reached
// through Fixture(), and compare base forms, parts and glosses after copying them into vectors.
// The refusal tests start from text that loads and change one piece of it, matching part of the
// error message. The last tests cut the fixture at each length, overwrite its bytes, and try a
// path that does not exist.
const std::string kFixture =
    LEXORA_SOURCE_DIR "/tools/definitions/fixtures/expected/definitions.txt";

// Binary mode keeps the bytes as they are on disk, with no line-end translation, so the tests that
// cut or overwrite the text work on the file's real bytes. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lambda initializes a static, so the file is loaded on the first call and later tests reuse
// the result. A failed load is recorded with ADD_FAILURE because the ASSERT macros work only in
// functions that return void.
const Definitions& Fixture() {
    static const auto definitions = [] {
        std::string error;
        auto loaded = Definitions::Load(kFixture, &error);
        if (!loaded) ADD_FAILURE() << error;
        return loaded;
    }();
    return *definitions;
}

// Only the first partCount entries count as filled. Copying just those lets one EXPECT_EQ check
// the number of parts and their order together.
std::vector<PartOfSpeech> Parts(const Definition& definition) {
    return {definition.parts.begin(), definition.parts.begin() + definition.partCount};
}

// Stops at senseCount, as the places after it hold no sense. The strings are copies, so a whole
// list can be compared with literals in one check.
std::vector<std::string> Glosses(const Definition& definition) {
    std::vector<std::string> glosses;
    for (std::size_t i = 0; i < definition.senseCount; ++i)
        glosses.emplace_back(definition.senses[i].gloss);
    return glosses;
}

using P = PartOfSpeech;

TEST(Definitions, FindsTheBaseFormOfAnInflectedWord) {
    struct Case {
        const char* word;
        const char* base;
        std::vector<PartOfSpeech> parts;
        // Null means the case does not pin the wording of its first gloss.
        const char* firstGloss;
    };
    // The parts are those the given form reaches, not all that the base form has: RAN gives only
    // the verb, though "run" is also a noun, while CRIES gives both noun and verb. Mixed and lower
    // case input must find the same entries as capitals.
    const Case cases[] = {
        {"HEARTS", "heart", {P::Noun}, "the locus of feelings and intuitions"},
        {"RAN",
         "run",
         {P::Verb},
         "move fast by using one's feet, with one foot off the ground at "
         "any given time"},
        {"Running", "run", {P::Verb}, nullptr},
        {"PLANNED", "plan", {P::Verb}, "make plans for something"},
        {"HOPED", "hope", {P::Verb}, "expect and wish"},
        {"CRIES", "cry", {P::Noun, P::Verb}, nullptr},
        {"BOXES", "box", {P::Noun, P::Verb}, "a (usually rectangular) container; may have a lid"},
        {"MICE", "mouse", {P::Noun}, nullptr},
        {"STOPPED", "stop", {P::Verb}, "come to a halt, stop moving"},
        {"HOTTEST", "hot", {P::Adjective}, nullptr},
        {"BIGGER", "big", {P::Adjective}, nullptr},
        {"quickly", "quickly", {P::Adverb}, "with rapid movements"},
        // Letters beyond ASCII go through the game's case folding: the long s is an s.
        {"\xc5\xbfTOPPED", "stop", {P::Verb}, nullptr},
        {"heart", "heart", {P::Noun}, "the locus of feelings and intuitions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const auto definition = Fixture().Lookup(c.word);
        // A miss ends the whole test here, before the result is dereferenced, so the cases after
        // it do not run.
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->baseForm, c.base);
        EXPECT_EQ(Parts(*definition), c.parts);
        ASSERT_GE(definition->senseCount, 1u);
        // The gloss must not be compared with a null pointer, which is not a valid C string.
        if (c.firstGloss) {
            EXPECT_EQ(definition->senses[0].gloss, c.firstGloss);
        }
        for (std::size_t i = 0; i < definition->senseCount; ++i)
            EXPECT_FALSE(definition->senses[i].gloss.empty());
    }
}

TEST(Definitions, AWordOfSeveralPartsShowsEachBeforeMoreOfOne) {
    // "run" keeps three verb senses and one noun sense, the verb first (it is used more):
    // the noun's sense takes the third place, listed after the verb's two.
    const auto run = Fixture().Lookup("RUN");
    ASSERT_TRUE(run);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as the
    // start of another macro argument. A list of one part, as in later tests, needs none.
    EXPECT_EQ(Parts(*run), (std::vector<PartOfSpeech>{P::Verb, P::Noun}));
    EXPECT_EQ(Glosses(*run), (std::vector<std::string>{
                                 "move fast by using one's feet, with one foot off the ground at "
                                 "any given time",
                                 "flee; take to one's heels; cut and run",
                                 "a score in baseball made by a runner touching all four bases "
                                 "safely"}));
    // The glosses alone do not show which part each place is credited to, so the second and third
    // are checked here: the verb's two stay together and the noun follows.
    EXPECT_EQ(run->senses[1].partOfSpeech, P::Verb);
    EXPECT_EQ(run->senses[2].partOfSpeech, P::Noun);

    // "ran" reaches only the verb, so all three places go to it.
    const auto ran = Fixture().Lookup("RAN");
    ASSERT_TRUE(ran);
    // Fatal, because the next lines read the third place.
    ASSERT_EQ(ran->senseCount, 3u);
    EXPECT_EQ(ran->senses[2].gloss, "stretch out over a distance, space, time, or scope");
    EXPECT_EQ(PartOfSpeechName(ran->senses[2].partOfSpeech), "verb");
}

TEST(Definitions, AWordOfItsOwnComesBeforeTheBaseFormItIsAlsoAFormOf) {
    // "saw" the tool and the verb, then a form of "see", which keeps the last place.
    const auto saw = Fixture().Lookup("SAW");
    ASSERT_TRUE(saw);
    EXPECT_EQ(saw->baseForm, "saw");
    EXPECT_EQ(saw->alsoFormOf, "see");
    EXPECT_EQ(Parts(*saw), (std::vector<PartOfSpeech>{P::Noun, P::Verb}));
    // The three places go to the noun "saw", the verb "saw" and then "see". The second verb sense
    // of "saw", if there were one, would have to give way to the last of these.
    EXPECT_EQ(Glosses(*saw), (std::vector<std::string>{
                                 "hand tool having a toothed blade for cutting", "cut with a saw",
                                 "perceive by sight or have the power to perceive by sight"}));
    // A word with one entry names no other base form.
    const auto heart = Fixture().Lookup("HEARTS");
    ASSERT_TRUE(heart);
    // The absence of a second base form is shown by empty text.
    EXPECT_TRUE(heart->alsoFormOf.empty());
}

TEST(Definitions, CuratedSensesCarryThePartsWordNetLacks) {
    const struct {
        const char* word;
        PartOfSpeech part;
        const char* name;
    } cases[] = {{"THE", P::Determiner, "determiner"}, {"you", P::Pronoun, "pronoun"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto definition = Fixture().Lookup(c.word);
        ASSERT_TRUE(definition);
        EXPECT_EQ(Parts(*definition), std::vector<PartOfSpeech>{c.part});
        EXPECT_EQ(PartOfSpeechName(definition->senses[0].partOfSpeech), c.name);
    }
    std::string error;
    // After the word come groups made of a part letter with a sense count, then that many glosses.
    // Here "x" has three groups of one: e1 with "in", c1 with "and", i1 with "oh". "words 0"
    // closes the file with no inflected words.
    EXPECT_TRUE(Definitions::Parse(
        "lexora-definitions 1\nglosses 0\nlemmas 1\nx\te1\tin\tc1\tand\ti1\toh\nwords 0\n", &error))
        << error;
    // The same layout with the letter q, which stands for no part, must fail even though its count
    // and gloss are well formed.
    EXPECT_FALSE(
        Definitions::Parse("lexora-definitions 1\nglosses 0\nlemmas 1\nx\tq1\tno\n"
                           "words 0\n",
                           &error));
    EXPECT_NE(error.find("not a part of speech"), std::string::npos) << error;
}

// A base form's line can hold "@" and a number in place of a gloss. Lookup must give the text
// referred to, never the reference itself.
TEST(Definitions, SharedGlossesReadAsText) {
    for (const char* word : {"ACHES", "TWINGES"}) {
        const auto definition = Fixture().Lookup(word);
        ASSERT_TRUE(definition) << word;
        EXPECT_EQ(definition->senses[0].gloss,
                  "a dull persistent (usually moderately intense) pain");
    }
}

TEST(Definitions, UnknownWords) {
    // One byte over the longest word allowed, to test just past the limit.
    const std::string tooLong(Definitions::kMaxWordBytes + 1, 'a');
    // Each of these must miss. Lookup neither trims ("HEARTS ") nor matches part of a word
    // ("hear") or a longer one ("heartss"). "run\tv" holds the file's own field separator, so it
    // could match only if raw line text were compared. The string built with length 6 is "heart"
    // plus its terminating zero byte, which counts as part of the word.
    for (const std::string& word :
         {std::string("A"), std::string("ZZZ"), std::string(), std::string("HEARTS "),
          std::string("hear"), std::string("heartss"), std::string("\xc3\x89T\xc3\x89"),
          std::string("run\tv"), std::string("heart", 6), tooLong})
        EXPECT_FALSE(Fixture().Lookup(word)) << word;
    // Exact totals for the fixture: adding or removing a base form or an inflected word there
    // means changing these two numbers.
    EXPECT_EQ(Fixture().BaseFormCount(), 21u);
    EXPECT_EQ(Fixture().InflectedWordCount(), 15u);
}

// The translations the builder makes from its FreeDict-format fixture.
const std::string kTranslations =
    LEXORA_SOURCE_DIR "/tools/definitions/fixtures/translations/expected/definitions.txt";

TEST(Definitions, ATranslationFileNamesItsLanguagesAndLooksUpLikeAnyOther) {
    std::string error;
    const auto spanish = Definitions::Load(kTranslations, &error);
    ASSERT_TRUE(spanish) << error;
    EXPECT_EQ(spanish->Language(), "es");
    EXPECT_EQ(spanish->TranslationLanguage(), "en");
    EXPECT_TRUE(spanish->IsTranslation());
    // An English file of the old header is English definitions.
    EXPECT_EQ(Fixture().Language(), "en");
    EXPECT_FALSE(Fixture().IsTranslation());

    struct Case {
        const char* word;
        const char* base;
        // One string for each sense. A comma inside a gloss does not split it: RED has the single
        // sense "net, network", while CASAS has two senses, the second being "home, household".
        std::vector<std::string> glosses;
    };
    const Case cases[] = {
        {"MAR", "mar", {"sea"}},
        {"RED", "red", {"net, network"}},
        {"CASAS", "casa", {"house", "home, household"}},
        // Letters beyond ASCII fold as the game's keys do.
        {"TAMBI\xc3\x89N", "tambi\xc3\xa9n", {"also, too"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const auto definition = spanish->Lookup(c.word);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->baseForm, c.base);
        EXPECT_EQ(Glosses(*definition), c.glosses);
        // The dictionary names no part of speech.
        EXPECT_EQ(Parts(*definition), std::vector<PartOfSpeech>{P::Unnamed});
        EXPECT_EQ(PartOfSpeechName(P::Unnamed), "");
    }
    // HEARTS is found in the English fixture but must miss here, since a lookup answers only from
    // its own file.
    for (const char* word : {"PUTA", "HEARTS", "ZUMBIDO"})
        EXPECT_FALSE(spanish->Lookup(word)) << word;
}

// The smallest text that uses every section. Each section line gives the number of lines that
// follow it. "cat" has one noun gloss and one verb gloss, "@0", which is the first shared gloss,
// "shared". The last line gives an inflected word, its base form and the part letters it reaches.
// The expected errors below count lines from this text, so adding or removing a line here shifts
// them.
const std::string kSmall =
    "lexora-definitions 1\n"
    "# a comment\n"
    "glosses 1\n"
    "shared\n"
    "lemmas 2\n"
    "cat\tn1\ta feline\tv1\t@0\n"
    "dog\tn1\ta canine\n"
    "words 1\n"
    "cats\tcat\tn\n";

// Changes only the first match, in a copy, so the constant stays whole. If the piece is not found,
// the expectation names it and replace then throws, because npos lies past the end of the text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(Definitions, RefusesDamagedFilesWithTheLineAtFault) {
    std::string error;
    // The unchanged text must load first; otherwise the refusals below could come from a fault in
    // the base text instead of the change under test.
    ASSERT_TRUE(Definitions::Parse(kSmall, &error)) << error;
    // Header lines and comments in any order before the first section.
    const auto headed = Definitions::Parse(
        Replaced(kSmall, "# a comment\n", "# one\ntranslation en\n# two\nlanguage de\n"), &error);
    ASSERT_TRUE(headed) << error;
    EXPECT_EQ(headed->Language(), "de");
    EXPECT_EQ(headed->TranslationLanguage(), "en");
    struct Case {
        std::string text;
        // A piece of the message, matched anywhere in it, so some cases pin the line number and
        // others only the wording.
        std::string error;
    };
    const Case cases[] = {
        {"", "the file is empty"},
        {"hello\n", "line 1: not a definitions file"},
        {Replaced(kSmall, "definitions 1", "definitions 2"), "line 1: unsupported format version"},
        {kSmall.substr(0, kSmall.size() - 1), "line 9: the file ends inside this line"},
        {kSmall.substr(0, kSmall.find("words")), "line 8: the file ends early"},
        {Replaced(kSmall, "glosses 1", "glosses one"), "line 3: the glosses count is not a number"},
        {Replaced(kSmall, "lemmas 2", "lemmas 999999999"), "line 5: the lemmas count is larger"},
        {Replaced(kSmall, "glosses 1\n", ""), "line 3: expected the \"glosses COUNT\" line"},
        {Replaced(kSmall, "shared", "@shared"), "line 4: a shared gloss starts with \"@\""},
        {Replaced(kSmall, "shared", "sha\tred"), "line 4: a shared gloss holds a tab"},
        {Replaced(kSmall, "lemmas 2", "lemmas 1"), "line 7: expected the \"words COUNT\" line"},
        {Replaced(kSmall, "dog", "cat"), "line 7: \"cat\" is out of order or repeated"},
        {Replaced(kSmall, "dog", "bat"), "line 7: \"bat\" is out of order"},
        {Replaced(kSmall, "dog", "d g"), "line 7: the word holds a space"},
        {Replaced(kSmall, "dog\t", "\t"), "line 7: the word is empty"},
        {Replaced(kSmall, "n1\ta canine", "x1\ta canine"), "\"x1\" is not a part of speech"},
        {Replaced(kSmall, "n1\ta canine", "n4\ta canine"), "\"n4\" is not a part of speech"},
        {Replaced(kSmall, "n1\ta canine", "n2\ta canine"), "line 7: a part of speech has fewer"},
        {Replaced(kSmall, "v1\t@0", "n1\t@0"), "line 6: the part of speech n1 repeats"},
        {Replaced(kSmall, "@0", "@1"), "line 6: \"@1\" names no shared gloss"},
        {Replaced(kSmall, "@0", "@"), "line 6: \"@\" names no shared gloss"},
        {Replaced(kSmall, "a canine", ""), "line 7: a sense is empty"},
        {Replaced(kSmall, "\tn1\ta canine", ""), "line 7: the base form has no senses"},
        {Replaced(kSmall, "a feline", "a fe\x01line"),
         "line 6: a control character where only text may be"},
        {Replaced(kSmall, "a canine\n", "a canine\r\n"),
         "line 7: a carriage return (lines must end in a line feed only)"},
        {Replaced(kSmall, "cats\tcat", "cats\tcow"), "line 9: the base form \"cow\" has no entry"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\tq"), "\"q\" is not a set of parts"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\tnn"), "\"nn\" is not a set of parts"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\t"), "line 9: the word names no part"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\tr"), "a part of speech its base form lacks"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\tn\tx"), "line 9: more than three fields"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat\tn\t"), "line 9: more than three fields"},
        {Replaced(kSmall, "cats\tcat\tn", "cats\tcat"), "line 9: a words line needs a word"},
        {Replaced(kSmall, "a canine", "a canine\t"), "line 7: \"\" is not a part of speech"},
        {kSmall + "extra\n", "line 10: text after the last of the words"},
        {Replaced(kSmall, "# a comment\n", "language es\nlanguage fr\n"),
         "line 3: the \"language\" line repeats"},
        {Replaced(kSmall, "# a comment\n", "translation en\ntranslation en\n"),
         "line 3: the \"translation\" line repeats"},
        {Replaced(kSmall, "# a comment\n", "language ES\n"), "line 2: \"ES\" is not a language"},
        {Replaced(kSmall, "# a comment\n", "language e\n"), "line 2: \"e\" is not a language"},
        {Replaced(kSmall, "# a comment\n", "translation \n"), "line 2: \"\" is not a language"},
        {Replaced(kSmall, "# a comment\n", "language spanish\n"), "\"spanish\" is not a"},
        {Replaced(kSmall, "# a comment\n", "languages es\n"), "line 2: expected the \"glosses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared so that a message left by the case before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(Definitions::Parse(c.text, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(Definitions, EveryTruncationOfARealFileIsRefused) {
    const std::string text = ReadFile(kFixture);
    ASSERT_FALSE(text.empty());
    // Runs from the empty text up to the file less its last byte; the full length is left out
    // because that text loads. Each length is a separate parse of a fresh copy, so the time taken
    // grows quickly with the size of the fixture.
    for (std::size_t size = 0; size < text.size(); ++size) {
        std::string error;
        EXPECT_FALSE(Definitions::Parse(text.substr(0, size), &error)) << size;
        // A refusal must also give its reason.
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST(Definitions, ACorruptedByteIsRefusedOrStillLooksUpSafely) {
    // Each byte of the file replaced by each of a few troublesome bytes: whatever the loader
    // accepts must still give well-formed lookups (the sanitizer build watches the reads).
    const std::string text = ReadFile(kFixture);
    // These reach entries in different ways: a base form, inflected forms, a shared gloss, and a
    // word that is also a form of another. "zzz" has no entry in the undamaged file.
    const std::vector<std::string> words = {"run", "ran", "hearts", "aches", "saw", "zzz", "cats"};
    int accepted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Tab and line feed add separators, "@" can start a shared reference, "9" can alter a
        // count, and "n" is a part letter. The byte 1 is a control character, which the loader
        // refuses in text.
        for (char replacement : {'\t', '\n', '@', '9', 'n', 'z', '\x01'}) {
            // Writing the same byte would leave the file undamaged; it would load and make the
            // count of accepted files meaningless.
            if (text[at] == replacement) continue;
            std::string damaged = text;
            damaged[at] = replacement;
            const auto definitions = Definitions::Parse(damaged);
            if (!definitions) continue;
            ++accepted;
            for (const std::string& word : words) {
                const auto definition = definitions->Lookup(word);
                // A miss is allowed, since the damage may have changed the word itself.
                if (!definition) continue;
                EXPECT_FALSE(definition->baseForm.empty());
                // Keeps the loop below inside the places a Definition has for senses.
                EXPECT_LE(definition->senseCount, Definition::kMaxSenses);
                EXPECT_GE(definition->partCount, 1u);
                for (std::size_t i = 0; i < definition->senseCount; ++i)
                    EXPECT_FALSE(definition->senses[i].gloss.empty());
            }
        }
    }
    // Changing a letter inside a gloss is harmless, so some damaged files load.
    EXPECT_GT(accepted, 0);
}

TEST(Definitions, AFileThatCannotBeReadNamesItsPath) {
    std::string error;
    // The file cannot be opened, so there is no line to name, and the message gives the path
    // instead.
    EXPECT_FALSE(Definitions::Load("/nonexistent/definitions.txt", &error));
    EXPECT_NE(error.find("/nonexistent/definitions.txt cannot be read"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace Lexora
