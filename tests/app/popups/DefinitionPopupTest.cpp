// SPDX-License-Identifier: GPL-3.0-or-later
// The "definition" popup over the shipped definitions file: what it says for base forms,
// unknown words and two crossing words, its loading state, its one lazy load, and how it
// looks (pictures kept in the test's temporary folder); and the English translations of
// another language's words, over the file the translations builder makes from its fixture.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/popups/PopupScene.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "ui/popups/DefinitionPopup.h"

namespace {

using Lexora::DefinitionPopup;
using Lexora::PopupData;
using Lexora::Platform::Text;
using Lexora::Platform::Vec2;
using Lexora::Testing::PopupScene;
using State = Lexora::DefinitionsLoader::State;

// A missing text and one switched off, itself or through a parent, both read as "<hidden>", so a
// check can tell a line that isn't shown from one shown with no letters.
std::string TextOf(const Lexora::Platform::Ref<Text>& ref) {
    const Text* text = ref.Get();
    return text && text->GetElement()->ActiveInHierarchy() ? text->GetText() : "<hidden>";
}

// Looks at the element's own switch, not its parents', so unlike TextOf it can say true inside a
// popup that is itself hidden.
bool Shown(const Lexora::Platform::Ref<Lexora::Platform::Element>& ref) {
    const Lexora::Platform::Element* e = ref.Get();
    return e && e->ActiveSelf();
}

// Each test gets a fresh scene, so the definitions start unrequested and the log counts cover that
// test alone. The usual order is Show, WaitForDefinitions, then reading the sections, where
// Section(i) belongs to the i-th word given to Show.
class DefinitionPopupTest : public ::testing::Test {
protected:
    // The assets folder is a parameter because the scene is made here, before a derived fixture's
    // own body runs; a derived fixture has to choose its folder in its initializer list.
    explicit DefinitionPopupTest(std::string assets = LEXORA_ASSETS_DIR)
        : scene(/*fonts=*/true, std::move(assets)) {}
    PopupScene scene;

    DefinitionPopup& Popup() { return scene.layer->definition.popup; }
    // Returns without running a frame, so a test can look at the popup in its loading state before
    // calling WaitForDefinitions.
    void Show(const std::vector<std::string>& words) {
        PopupData data;
        for (const auto& w : words) data.emplace_back(w);
        scene.Controller().Show("definition", data, {});
    }
    /// Frames until the worker has read the file (or ten seconds have passed).
    void WaitForDefinitions() {
        // The time limit keeps a worker that never finishes from hanging the test: the wait gives
        // up and the checks after it fail.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Any state but Loading ends the wait, a failed read included. It must follow Show: before
        // it the state is NotRequested and the loop would end at once.
        while (Popup().DefinitionsState() == State::Loading &&
               std::chrono::steady_clock::now() < deadline) {
            // The step moves the game on by a frame, while the sleep gives the worker thread real
            // time to read the file.
            scene.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        scene.Step(1);
    }
    const DefinitionPopup::Section& Section(std::size_t i) { return Popup().sections.at(i); }
    std::size_t LogLinesWith(const std::string& part) { return scene.Eng().GetLog().Count(part); }
    // The picture is kept for a person to look at and is not compared with anything; only a failed
    // rendering fails the test. The name makes the path, so a second picture of the same name
    // would take the place of the first.
    std::string Snapshot(const std::string& name) {
        const std::string path = ::testing::TempDir() + "lexora-popup-" + name + ".png";
        std::string error;
        EXPECT_TRUE(scene.app->RenderToPng(path, &error)) << error;
        ::testing::Test::RecordProperty("screenshot_" + name, path);
        return path;
    }
};

TEST_F(DefinitionPopupTest, AnInflectedWordShowsItsBaseFormPartsAndSenses) {
    Show({"HEARTS"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    EXPECT_EQ(TextOf(Section(0).word), "HEARTS");
    // The summary joins the base form and the part of speech with a middle dot, written as its two
    // UTF-8 bytes. The space after \xb7 also ends the hex escape, which would otherwise take in
    // any hex digits that followed.
    EXPECT_EQ(TextOf(Section(0).summary), "heart \xc2\xb7 noun");
    EXPECT_EQ(TextOf(Section(0).senses[0].number), "1.");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "the locus of feelings and intuitions");
    EXPECT_EQ(TextOf(Section(0).senses[2].number), "3.");
    EXPECT_EQ(TextOf(Section(0).note), "<hidden>");
    EXPECT_EQ(TextOf(Popup().statusText), "<hidden>");
    EXPECT_FALSE(Shown(Section(1).root));
    EXPECT_EQ(TextOf(Popup().titleText), "Definition");
    Snapshot("definition-hearts");
}

TEST_F(DefinitionPopupTest, AWordOfItsOwnShowsItsSensesBeforeTheFormItIsAlsoOf) {
    Show({"SAW", "THE"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    // The tool and the verb to saw, then the past of "see".
    EXPECT_EQ(TextOf(Section(0).summary), "saw, see \xc2\xb7 noun, verb");
    // With two parts of speech in the summary each sense starts with its own, where HEARTS, a noun
    // alone, shows its gloss bare.
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss),
              "(noun) hand tool having a toothed blade for cutting");
    EXPECT_EQ(TextOf(Section(0).senses[1].gloss), "(verb) cut with a saw");
    // rfind from position 0 can match just at the start, so this asks whether the gloss begins
    // with these words and leaves its ending free.
    EXPECT_EQ(TextOf(Section(0).senses[2].gloss).rfind("(verb) perceive by sight", 0), 0u);
    // A function word WordNet lacks, with a part of speech of its own.
    EXPECT_EQ(TextOf(Section(1).summary), "determiner");
    EXPECT_EQ(TextOf(Section(1).note), "<hidden>");
    Snapshot("definition-saw-the");
}

TEST_F(DefinitionPopupTest, AnUnknownWordSaysSoPlainly) {
    Show({"QXZJ"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    EXPECT_EQ(TextOf(Section(0).word), "QXZJ");
    // An unknown word keeps its heading, and the note stands in place of both the summary and the
    // senses.
    EXPECT_EQ(TextOf(Section(0).summary), "<hidden>");
    EXPECT_EQ(TextOf(Section(0).note), "No definition found for QXZJ.");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "<hidden>");
    Snapshot("definition-unknown");
}

TEST_F(DefinitionPopupTest, TwoWordsGetASectionEachWithALineBetween) {
    Show({"CAT", "ACT"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    EXPECT_EQ(TextOf(Section(0).word), "CAT");
    EXPECT_EQ(TextOf(Section(1).word), "ACT");
    EXPECT_EQ(TextOf(Popup().titleText), "Definitions");
    EXPECT_TRUE(Shown(Popup().divider));
    // Both are nouns and verbs: each sense names its part, nouns first.
    EXPECT_EQ(TextOf(Section(0).summary), "noun, verb");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss).rfind("(noun) feline mammal", 0), 0u);
    // The third line is already a verb, so the noun senses must leave room for the other part of
    // speech instead of filling the lines.
    EXPECT_EQ(TextOf(Section(0).senses[2].gloss).rfind("(verb) ", 0), 0u);
    const auto& card = scene.layer->definition.card;
    Snapshot("definition-two-words");
    // The card stays whole on the screen.
    const auto rect = card.GetRect();
    for (const Vec2 corner : {Vec2{rect.xMin(), rect.yMin()}, Vec2{rect.xMax(), rect.yMax()}}) {
        const Vec2 onScreen = card.LocalToWorld(corner);
        // The two corners are the card's opposite ends, so holding both between 0 and 1920 holds
        // everything between them too.
        EXPECT_GE(onScreen.y, 0);
        EXPECT_LE(onScreen.y, 1920);
    }
}

TEST_F(DefinitionPopupTest, ShowsTheWordsAtOnceAndFillsInWhenTheFileIsRead) {
    EXPECT_EQ(Popup().DefinitionsState(), State::NotRequested);
    EXPECT_EQ(LogLinesWith("Loading the definitions"), 0u);
    Show({"HEARTS"});
    // No frame runs between Show and these checks, so they see the card just as Show leaves it.
    EXPECT_EQ(Popup().DefinitionsState(), State::Loading);
    EXPECT_EQ(TextOf(Section(0).word), "HEARTS");
    EXPECT_EQ(TextOf(Popup().statusText), DefinitionPopup::kLoadingText);
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "<hidden>");
    // While the file is unread the word can't be called unknown, so the note has to stay hidden.
    EXPECT_EQ(TextOf(Section(0).note), "<hidden>");
    // Copied now, because the card is expected to grow once the senses are filled in.
    const float loadingHeight = scene.layer->definition.card.SizeDelta().y;
    Snapshot("definition-loading");
    WaitForDefinitions();
    EXPECT_EQ(Popup().DefinitionsState(), State::Ready);
    EXPECT_EQ(TextOf(Popup().statusText), "<hidden>");
    EXPECT_EQ(TextOf(Section(0).summary), "heart \xc2\xb7 noun");
    EXPECT_GT(scene.layer->definition.card.SizeDelta().y, loadingHeight);
}

TEST_F(DefinitionPopupTest, TheFileIsReadOnceForEveryShowing) {
    // The first showing loads the file; for the other two the wait ends after a single frame, and
    // the log must still hold one loading line at the end.
    for (const char* word : {"HEARTS", "DOGS", "RAN"}) {
        Show({word});
        WaitForDefinitions();
        EXPECT_NE(TextOf(Section(0).summary), "<hidden>") << word;
        scene.app->Click(scene.layer->definition.closeButton.GetElement()->Position().XY());
        scene.Seconds(0.5);
        EXPECT_FALSE(Popup().IsShowing()) << word;
    }
    EXPECT_EQ(LogLinesWith("Loading the definitions"), 1u);
}

TEST_F(DefinitionPopupTest, AFileThatCannotBeReadIsReportedOnceAndTheCardSaysSo) {
    // Set before the first Show, which is what starts the load.
    Popup().definitionsFile = "words/missing-definitions.txt";
    // The second showing must give the same card from the remembered failure, without another read
    // or another log line.
    for (int showing = 0; showing < 2; ++showing) {
        Show({"HEARTS"});
        WaitForDefinitions();
        EXPECT_EQ(Popup().DefinitionsState(), State::Unavailable);
        EXPECT_EQ(TextOf(Popup().statusText), DefinitionPopup::kUnavailableText);
        EXPECT_EQ(TextOf(Section(0).word), "HEARTS");
        EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "<hidden>");
        // An unreadable file says nothing about the word, so the status text speaks and the "not
        // found" note stays hidden.
        EXPECT_EQ(TextOf(Section(0).note), "<hidden>");
        Popup().Hide(true);
        scene.Seconds(0.5);
    }
    EXPECT_EQ(LogLinesWith("Definitions are not available: "), 1u);
    EXPECT_EQ(LogLinesWith("missing-definitions.txt"), 2u);  // the loading line and the reason
}

/// The shipped assets, but for a languages folder holding the translations the builder
/// makes from its fixture as languages/es/words/definitions.txt.
std::string AssetsWithSpanish() {
    namespace fs = std::filesystem;
    // One folder per test: CTest runs the tests of this fixture at once, in processes of
    // their own, and one test's rebuild must not pull the files from under another.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root =
        fs::path(::testing::TempDir()) / (std::string("lexora-definition-assets-") + test->name());
    // Clears what an earlier run left, which would make the copy below fail on an existing file.
    // remove_all deletes symbolic links without following them, so the shipped assets behind the
    // links are untouched.
    fs::remove_all(root);
    // A real folder, not a link: through a linked languages folder the copy below would write into
    // the shipped assets.
    fs::create_directories(root / "languages/es/words");
    for (const auto& entry : fs::directory_iterator(LEXORA_ASSETS_DIR))
        if (entry.path().filename() != "languages")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::copy_file(LEXORA_SOURCE_DIR
                  "/tools/definitions/fixtures/translations/expected/definitions.txt",
                  root / "languages/es/words/definitions.txt");
    return root.string();
}

class TranslationPopupTest : public DefinitionPopupTest {
protected:
    // The argument is evaluated before the base constructor runs, so the folder is complete by the
    // time the scene opens on it.
    TranslationPopupTest() : DefinitionPopupTest(AssetsWithSpanish()) {}
};

TEST_F(TranslationPopupTest, ASpanishWordShowsItsEnglishTranslationLabelledAsSuch) {
    // The language and the file are set together before Show: the language says which words are
    // meant, and a file of another language is not used for them.
    Popup().language = "es";
    Popup().definitionsFile = "languages/es/words/definitions.txt";
    Show({"MAR", "RED"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    EXPECT_EQ(TextOf(Popup().titleText), "Translations");
    EXPECT_EQ(TextOf(Section(0).summary), "English translation");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "sea");
    EXPECT_EQ(TextOf(Section(1).senses[0].gloss), "net, network");
    EXPECT_EQ(TextOf(Section(1).senses[1].gloss), "<hidden>");
    Snapshot("translation-mar-red");
    Popup().Hide(true);
    scene.Seconds(0.5);
    // An inflected form names its base form; a word without a translation says so.
    Show({"CASAS", "ZUMBIDO"});
    // No wait for the file here: the language and path are unchanged since the last showing, so
    // the translations are already loaded.
    scene.Seconds(0.5);
    // The label comes first and the base form after the dot, the other way round from the English
    // "heart \xc2\xb7 noun".
    EXPECT_EQ(TextOf(Section(0).summary), "English translation \xc2\xb7 casa");
    EXPECT_EQ(TextOf(Section(0).senses[1].gloss), "home, household");
    EXPECT_EQ(TextOf(Section(1).note), "No translation found for ZUMBIDO.");
    EXPECT_EQ(TextOf(Popup().statusText), "<hidden>");
    Snapshot("translation-not-found");
}

TEST_F(TranslationPopupTest, AnotherLanguagesFileIsNeverShownForTheWords) {
    // Spanish words with the English file (a language folder without its own file, read
    // through the shared assets): no English definition, MAR is not "make imperfect".
    Popup().language = "es";
    // definitionsFile keeps its default here, the English file, which the linked assets provide.
    Show({"MAR", "RED"});
    WaitForDefinitions();
    scene.Seconds(0.5);
    // The file was read without trouble, so the state is Ready; the mismatch shows in the words,
    // which count as not found.
    EXPECT_EQ(Popup().DefinitionsState(), State::Ready);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(TextOf(Section(i).summary), "<hidden>");
        EXPECT_EQ(TextOf(Section(i).senses[0].gloss), "<hidden>");
    }
    EXPECT_EQ(TextOf(Section(0).note), "No translation found for MAR.");
    EXPECT_EQ(TextOf(Popup().titleText), "Translations");
    EXPECT_EQ(LogLinesWith("holds words of \"en\", not of \"es\""), 1u);
    // And English words with the Spanish file: no Spanish sense for them either.
    Popup().Hide(true);
    scene.Seconds(0.5);
    Popup().language = "en";
    Popup().definitionsFile = "languages/es/words/definitions.txt";
    Show({"MAR"});
    WaitForDefinitions();
    // The wording follows the popup's language, not the file's: "definition" for English,
    // "translation" for the others. MAR is in the Spanish file, so a mix-up would show "sea" here.
    EXPECT_EQ(TextOf(Section(0).note), "No definition found for MAR.");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "<hidden>");
}

TEST_F(TranslationPopupTest, ALanguageWithoutItsFileSaysNoTranslationWasFound) {
    Popup().language = "fr";
    Popup().definitionsFile = "languages/fr/words/definitions.txt";
    Show({"MER"});
    WaitForDefinitions();
    // A missing file leaves the state Unavailable as it does for English, but the card answers
    // with the note for each word and keeps the status text hidden.
    EXPECT_EQ(Popup().DefinitionsState(), State::Unavailable);
    EXPECT_EQ(TextOf(Section(0).note), "No translation found for MER.");
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "<hidden>");
    EXPECT_EQ(TextOf(Popup().statusText), "<hidden>");
}

TEST_F(TranslationPopupTest, SwitchingLanguageReadsTheNewLanguagesFile) {
    Show({"HEARTS"});
    WaitForDefinitions();
    EXPECT_EQ(TextOf(Section(0).summary), "heart \xc2\xb7 noun");
    Popup().Hide(true);
    scene.Seconds(0.5);
    Popup().language = "es";
    Popup().definitionsFile = "languages/es/words/definitions.txt";
    Show({"MAR"});
    WaitForDefinitions();
    EXPECT_EQ(TextOf(Section(0).senses[0].gloss), "sea");
    Popup().Hide(true);
    scene.Seconds(0.5);
    Popup().language = "en";
    Popup().definitionsFile = "words/definitions.txt";
    Show({"HEARTS"});
    WaitForDefinitions();
    EXPECT_EQ(TextOf(Section(0).summary), "heart \xc2\xb7 noun");
    // English, Spanish, then English again make three loads: the first file is not kept while
    // another is in use, so going back reads it once more.
    EXPECT_EQ(LogLinesWith("Loading the definitions"), 3u);
}

TEST_F(DefinitionPopupTest, OkAnswersAndEscapeClosesItAsTheTopPopup) {
    Show({"HEARTS"});
    scene.Seconds(0.5);
    // Calls the controller directly instead of sending a key. Neither showing in this test waits
    // for the definitions, so closing must not depend on their being loaded.
    EXPECT_TRUE(scene.Controller().CloseTopPopup());
    scene.Seconds(0.5);
    EXPECT_FALSE(Popup().IsShowing());
    Show({"HEARTS"});
    scene.Seconds(0.5);
    scene.app->Click(scene.layer->definition.okButton.GetElement()->Position().XY());
    scene.Seconds(0.5);
    EXPECT_FALSE(Popup().GetElement()->ActiveSelf());
}

}  // namespace
