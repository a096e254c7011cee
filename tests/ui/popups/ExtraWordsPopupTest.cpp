// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "game/LevelSaveData.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/PopupTestScene.h"

namespace {

using Lexora::ActiveLevel;
using Lexora::ExtraWordsPopup;
using Lexora::LevelData;
using Lexora::LevelSaveData;
using Lexora::PopupData;
using Lexora::Platform::Element;
using Lexora::Platform::Text;
using Lexora::Testing::PopupTestScene;
using Lexora::Testing::Texts;
using Words = std::vector<std::string>;

// Shows word lists in the extra-words popup through a popup controller and checks which list items
// and texts end up switched on. A fixture builds the popup's element tree by hand, binds each part
// to the popup and registers it under one id; the tests then show words by that id and read the
// list back from the element tree. To show a second list, a test first hides the popup and runs
// frames until the fade is over. The rule for which found words count as extra is checked apart
// from any scene.
struct ExtraWordsScene {
    PopupTestScene scene{{}};
    ExtraWordsPopup* popup = nullptr;
    Element* list = nullptr;
    Text* count = nullptr;
    Text* more = nullptr;
    Element* empty = nullptr;

    ExtraWordsScene() {
        Element* root = scene.layer->CreateChild("extra_words");
        popup = root->AddComponent<ExtraWordsPopup>();
        // Shorter than the 0.5 s the tests run after Hide, so the popup has faded out before the
        // next Show.
        popup->fadeAnimationDuration = 0.1f;
        list = root->CreateChild("list");
        popup->wordsContainer = list;
        // The text sits on a child of the item, so Listed() has to search below each item for it.
        popup->wordItemTemplate = [](Element& parent) {
            Element* item = parent.CreateChild("word");
            item->CreateChild("label")->AddComponent<Text>();
            return item;
        };
        count = root->CreateChild("count")->AddComponent<Text>();
        popup->countText = count;
        more = root->CreateChild("more")->AddComponent<Text>();
        popup->moreText = more;
        empty = root->CreateChild("empty");
        popup->emptyNote = empty;
        // Small enough for a test to pass with a short list: six words give four items and "+ 2
        // more".
        popup->maxShownWords = 4;
        // Switched off once everything is bound, so the popup starts hidden and Show has to bring
        // it up.
        root->SetActive(false);
        scene.controller->popupInfos.push_back({"extra_words", popup});
    }

    void Show(const Words& words) {
        PopupData data;
        for (const auto& w : words) data.emplace_back(w);
        scene.controller->Show("extra_words", data, {});
    }
    /// The words the list shows, in display order.
    Words Listed() const {
        Words out;
        // Items left over from a longer showing can stay in the list switched off, so only active
        // children count as listed.
        for (const auto& child : list->Children())
            if (child->ActiveSelf())
                out.push_back(child->GetComponentInChildren<Text>(true)->GetText());
        return out;
    }
    static bool On(const Lexora::Platform::Component* c) { return c->GetElement()->ActiveSelf(); }
};

TEST(ExtraWordsList, ListsTheWordsInTheOrderFound) {
    ExtraWordsScene s;
    s.Show({"TSAR", "RATS", "ACT"});
    EXPECT_EQ(s.Listed(), (Words{"TSAR", "RATS", "ACT"}));
    EXPECT_EQ(s.popup->ShownWords(), (Words{"TSAR", "RATS", "ACT"}));
    EXPECT_TRUE(ExtraWordsScene::On(s.count));
    EXPECT_EQ(s.count->GetText(), "3 found in this level");
    EXPECT_FALSE(s.empty->ActiveSelf());
    EXPECT_FALSE(ExtraWordsScene::On(s.more));
}

TEST(ExtraWordsList, EachShowingRebuildsTheList) {
    ExtraWordsScene s;
    s.Show({"TSAR", "RATS", "ACT"});
    s.popup->Hide(true);
    // Lets the fade finish, so the next Show meets a closed popup.
    s.scene.Seconds(0.5);
    s.Show({"CAT"});
    EXPECT_EQ(s.Listed(), (Words{"CAT"}));
    s.popup->Hide(true);
    s.scene.Seconds(0.5);
    // Items come back in display order after a shorter list too.
    s.Show({"ONE", "TWO", "SIX"});
    // Going from three words to one and back to three reuses items that sat idle in between; their
    // order in the list must still follow the words.
    EXPECT_EQ(s.Listed(), (Words{"ONE", "TWO", "SIX"}));
}

TEST(ExtraWordsList, WordsPastTheLimitAreSummedUp) {
    ExtraWordsScene s;
    // With a limit of 4, six words leave 6 - 4 = 2 for the "more" line, while the count still
    // covers all six.
    s.Show({"A1", "A2", "A3", "A4", "A5", "A6"});
    EXPECT_EQ(s.Listed(), (Words{"A1", "A2", "A3", "A4"}));
    EXPECT_TRUE(ExtraWordsScene::On(s.more));
    EXPECT_EQ(s.more->GetText(), "+ 2 more");
    EXPECT_EQ(s.count->GetText(), "6 found in this level");
}

TEST(ExtraWordsList, NoWordsShowsTheNote) {
    ExtraWordsScene s;
    // No words can arrive in two ways, as an empty data list or as a Show without data, and both
    // must look the same.
    for (bool withList : {true, false}) {
        if (withList)
            s.Show({});
        else
            s.scene.controller->Show("extra_words");
        EXPECT_TRUE(s.Listed().empty());
        EXPECT_TRUE(s.empty->ActiveSelf());
        EXPECT_FALSE(ExtraWordsScene::On(s.count));
        EXPECT_FALSE(ExtraWordsScene::On(s.more));
        s.popup->Hide(true);
        s.scene.Seconds(0.5);
    }
}

TEST(ExtraWordsList, TheLevelsExtraWordsAreItsFoundWordsThatAreNotLevelWords) {
    const LevelData level(
        R"({"id":"arts","type":1,"letters":"ARTS","words":[{"word":"ART"},{"word":"RAT"},{"word":"STAR"}]})");
    auto record = std::make_shared<LevelSaveData>(level);
    // RAT and ART are level words, and "star" matches STAR despite its case. ARTS uses all the
    // letters but is not in the level's word list, so it stays, and the rest keep the order found.
    record->foundWords = {"RAT", "TSAR", "star", "ARTS", "ART", "TAS"};
    const ActiveLevel active{nullptr, nullptr, &level, record};
    EXPECT_EQ(Texts(ExtraWordsPopup::DataFor(active)), (Words{"TSAR", "ARTS", "TAS"}));
    // A level not started yet has none.
    EXPECT_EQ(Texts(ExtraWordsPopup::DataFor({nullptr, nullptr, &level, nullptr})), Words{});
}

// A word item with a button reports its word; an item reused by a later showing reports
// the word it shows now, once per tap.
TEST(ExtraWordsList, ATappedWordIsReportedWithTheWordItShows) {
    ExtraWordsScene s;
    // Replaced before the first Show, so that every item the popup makes carries a button.
    s.popup->wordItemTemplate = [](Element& parent) {
        Element* item = parent.CreateChild("word");
        item->AddComponent<Lexora::Platform::Button>();
        item->CreateChild("label")->AddComponent<Text>();
        return item;
    };
    Words tapped;
    auto listening =
        s.popup->OnWordClicked().Connect([&](const std::string& word) { tapped.push_back(word); });
    // This showing makes items for TSAR and RATS that the next one takes over. A click handler
    // left from here would report an old word or report a tap twice, and the exact comparison at
    // the end would catch it.
    s.Show({"TSAR", "RATS"});
    s.popup->Hide(true);
    s.scene.Seconds(0.5);
    s.Show({"CAT", "DOG", "GOD"});
    for (const auto& child : s.list->Children())
        if (auto* button = child->GetComponent<Lexora::Platform::Button>();
            button && child->ActiveSelf())
            button->OnClick().Invoke();
    EXPECT_EQ(tapped, (Words{"CAT", "DOG", "GOD"}));
}

}  // namespace
