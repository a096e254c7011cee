// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel and the banner driven by the real game controller: a pointer drag across the
// wheel's letters is judged, and the banner answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/CatalogueFile.h"
#include "game/GameController.h"
#include "platform/AlphaGroup.h"
#include "playfield/SelectedLetters.h"
#include "playfield/wheel/WheelScene.h"

namespace {

using Lexora::CatalogueFile;
using Lexora::CategoryInfo;
using Lexora::GameController;
using Lexora::SelectedLetters;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Element;
using Lexora::Platform::Image;
using Lexora::Platform::Text;
using Lexora::Testing::WheelScene;

/// The extra-words counter, as far as the banner and the controller need it.
class CounterStandIn : public Lexora::IExtraWords {
public:
    // The element is the place a found word flies to; it belongs to the canvas, and this class
    // just hands it out.
    explicit CounterStandIn(Element* element) : element_(element) {}
    // The controller passes a total, so the value replaces the old one instead of being added to
    // it.
    void SetNumExtraWordsFound(int count) override { found = count; }
    void Shake() override { ++shakes; }
    Element* FlightTarget() override { return element_; }
    int found = 0;
    int shakes = 0;

private:
    Element* element_;
};

// The members are built in the order they stand: the scene first, since the banner and the counter
// are created on its canvas, then SetUp wires them to the controller and starts the level.
class WheelWithControllerTest : public ::testing::Test {
protected:
    // With false the wheel is left uninitialised, as that is the controller's task here.
    WheelScene scene{false};
    Element* bannerElement = scene.engine->Canvas().CreateChild("banner");
    Element* container = bannerElement->CreateChild("container");
    // The component's fields are still unset at this point; SetUp fills them before the next frame
    // runs.
    SelectedLetters* banner = bannerElement->AddComponent<SelectedLetters>();
    Text* bannerText = container->CreateChild("text")->AddComponent<Text>();
    CounterStandIn counter{scene.engine->Canvas().CreateChild("extra_words")};
    GameController* controller = nullptr;

    void SetUp() override {
        container->AddComponent<AlphaGroup>();
        banner->container = container;
        banner->backgroundImage = container->CreateChild("pill")->AddComponent<Image>();
        banner->selectedLettersText = bannerText;

        CatalogueFile catalogue;
        catalogue.settings.wordFile = "words/extra_words.txt";
        catalogue.packInfos.push_back({"Test", scene.pack.color, "", {}});
        CategoryInfo category;
        category.displayName = "Only";
        // Tiles 0 to 3 are T, E, A, M. Three words are on the board, which leaves "TAME" to be
        // spelled from the same tiles as an extra word.
        category.levelFiles.push_back(
            {"levels/team.json",
             R"({"id":"team","type":1,"letters":"TEAM","words":[{"word":"TEAM"},{"word":"MEAT"},{"word":"MATE"}]})"});
        catalogue.packInfos.back().categoryInfos.push_back(std::move(category));

        Element* element = scene.engine->Canvas().CreateChild("game_controller");
        // The element is inactive while the controller is configured and given its neighbours, so
        // that it starts with the catalogue, wheel, banner and counter already in place.
        element->SetActive(false);
        controller = element->AddComponent<GameController>();
        controller->Configure(std::move(catalogue));
        controller->Neighbours().letterWheel = scene.wheel;
        controller->Neighbours().selectedLetters = banner;
        controller->Neighbours().extraWords = &counter;
        element->SetActive(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The extra words become available some time after the start, so the loop both advances
        // frames and lets real time pass, for ten seconds at the longest.
        while (!controller->HasExtraWords() && std::chrono::steady_clock::now() < deadline) {
            scene.engine.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure here keeps googletest from running the test body, which would otherwise
        // judge words without the list.
        ASSERT_TRUE(controller->HasExtraWords());
        controller->StartLevel(1);
    }

    // Drags over the wheel's letters spelling the word.
    void Spell(const std::string& word) {
        // Compares one byte per letter, which suits the ASCII words used here. A tile already
        // taken is passed over, so "MEAT" becomes 3, 1, 2, 0, and a letter the wheel lacks is
        // skipped.
        std::vector<std::size_t> order;
        for (const char c : word)
            for (std::size_t i = 0; i < scene.wheel->LetterUIs().size(); ++i)
                if (scene.Letter(i)->Letter() == std::string(1, c) &&
                    std::find(order.begin(), order.end(), i) == order.end()) {
                    order.push_back(i);
                    break;
                }
        scene.DragOver(order);
    }
    // Looked up by name at each call, so the result is null once the copy has been removed and no
    // stale pointer is kept.
    Element* Copy() const { return bannerElement->FindChild("selected_letters_copy"); }
    float BannerAlpha() const {
        const auto* group = container->GetComponent<AlphaGroup>();
        // An alpha of -1 matches neither the 0 nor the 1 the tests expect, so a missing group
        // shows up as a failure.
        return group ? group->Alpha() : -1;
    }
};

TEST_F(WheelWithControllerTest, TheStartedLevelIsOnTheWheel) {
    ASSERT_EQ(scene.wheel->LetterUIs().size(), 4u);
    EXPECT_NE(scene.wheelElement->FindChild("pool_container"), nullptr);
    // The scene's own Setup is not called in this fixture, so the colour can have come to the line
    // only through the controller's catalogue.
    EXPECT_EQ(scene.line->GetColor(), scene.pack.color);
}

TEST_F(WheelWithControllerTest, TheBannerSpellsTheDragAndAnswersABoardWord) {
    // Tile 3 is M and tile 0 is T. The steps are written out instead of using Spell, because the
    // text is checked before the release.
    scene.engine->PointerDown(0, scene.ScreenOf(3));
    scene.engine->PointerMove(0, scene.ScreenOf(0));
    EXPECT_EQ(bannerText->GetText(), "MT");
    scene.engine->PointerUp(0, scene.ScreenOf(0));
    // "MT" is no word: the banner shakes.
    scene.engine.Frames(2);
    // Two frames are enough to carry the shake away from its resting place; the exact offset is
    // left open.
    EXPECT_NE(container->AnchoredPosition().x, 0.f);

    Spell("MEAT");
    EXPECT_EQ(bannerText->GetText(), "MEAT");
    ASSERT_NE(Copy(), nullptr);
    // While the copy is on its way, the banner's own text is transparent, so the word is not seen
    // twice.
    EXPECT_FLOAT_EQ(bannerText->GetColor().a, 0);
    const auto& found = controller->CurrentActiveLevel()->levelSaveData->foundWords;
    EXPECT_NE(std::find(found.begin(), found.end(), "MEAT"), found.end());

    // Found before: the banner fades.
    scene.engine.Frames(30);
    // The frames before this let the first answer run out, so the fade measured below belongs to
    // the repeated word.
    Spell("MEAT");
    scene.engine.Frames(30);
    EXPECT_FLOAT_EQ(BannerAlpha(), 0);
}

TEST_F(WheelWithControllerTest, AnExtraWordFliesToTheCounter) {
    Spell("TAME");
    // The count arrives during the release itself, before a frame has run; the flight of the copy
    // then ends within the 30 frames below.
    EXPECT_EQ(counter.found, 1);
    ASSERT_NE(Copy(), nullptr);
    scene.engine.Frames(30);
    EXPECT_EQ(Copy(), nullptr);
}

TEST_F(WheelWithControllerTest, EscapeAndACancelledDragEmptyTheBanner) {
    // Lower-case keys pick the capital tiles, so "mt" reads "MT" on the banner.
    scene.Type(U"mt");
    EXPECT_EQ(bannerText->GetText(), "MT");
    EXPECT_FLOAT_EQ(BannerAlpha(), 1);
    scene.Press(Lexora::Platform::Key::Escape);
    scene.engine.Frames(30);
    EXPECT_FLOAT_EQ(BannerAlpha(), 0);

    scene.engine->PointerDown(0, scene.ScreenOf(0));
    scene.engine->PointerMove(0, scene.ScreenOf(1));
    // Shows that the banner is visible again, so the zero at the end cannot be left over from
    // Escape.
    EXPECT_FLOAT_EQ(BannerAlpha(), 1);
    scene.wheelElement->SetActive(false);  // the release never reaches the wheel
    scene.engine.Frames(30);
    EXPECT_FLOAT_EQ(BannerAlpha(), 0);
}

}  // namespace
