// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "playfield/SelectedLetters.h"
#include "support/TestEngine.h"

namespace {

using Lexora::SelectedLetters;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Color;
using Lexora::Platform::Element;
using Lexora::Platform::Image;
using Lexora::Platform::Text;
using Lexora::Platform::Vec2;
using Lexora::Testing::TestEngine;

constexpr double kFrame = 0.025;  // a shake step is two frames, a fade ten

// Drives a banner by hand, without a wheel or controller. The whole banner fades through the
// container's AlphaGroup, while the pill and the text also have colours of their own. A correct or
// extra word is carried off by a separate copy of the text, so the tests watch all of these.
class SelectedLettersTest : public ::testing::Test {
protected:
    // Must come first: the members below are initialised in this order, and each element is
    // created under one declared earlier.
    TestEngine engine;
    Element* bannerElement = engine->Canvas().CreateChild("banner");
    Element* container = bannerElement->CreateChild("container");
    AlphaGroup* group = container->AddComponent<AlphaGroup>();
    Image* background = container->CreateChild("background")->AddComponent<Image>();
    Text* text = container->CreateChild("text")->AddComponent<Text>();
    SelectedLetters* banner = bannerElement->AddComponent<SelectedLetters>();
    Element* counter = engine->Canvas().CreateChild("extra_words_counter");
    const Color pack{0.9f, 0.4f, 0.1f, 1};

    void SetUp() override {
        bannerElement->SetAnchoredPosition({0, 300});
        bannerElement->SetSizeDelta({500, 120});
        container->StretchToParent();
        background->GetElement()->StretchToParent();
        text->GetElement()->SetSizeDelta({300, 80});
        text->SetColor(Color{0.1f, 0.1f, 0.1f, 1});
        counter->SetAnchoredPosition({-380, 700});
        banner->container = container;
        banner->backgroundImage = background;
        banner->selectedLettersText = text;
        engine.Frames(1);
    }

    void Frames(int n) { engine.Frames(n, kFrame); }
    // Looks the copy up by name each time and gives null once it is gone. A pointer kept from an
    // earlier call must not be used after the copy has been removed.
    Element* Copy() const { return bannerElement->FindChild("selected_letters_copy"); }
    // A missing element or text gives an empty string, so a failed lookup shows up as a failed
    // comparison and not as a crash.
    static std::string TextOf(const Element* e) {
        const Text* t = e ? e->GetComponent<Text>() : nullptr;
        return t ? t->GetText() : std::string();
    }
    static Color ColorOf(const Element* e) {
        const Text* t = e ? e->GetComponent<Text>() : nullptr;
        return t ? t->GetColor() : Color::Clear();
    }
    float ContainerX() const { return container->AnchoredPosition().x; }
};

TEST_F(SelectedLettersTest, ShowsTheLettersOpaqueOnThePackColour) {
    banner->SetSelectedLetters("WO", pack);
    EXPECT_EQ(text->GetText(), "WO");
    EXPECT_EQ(background->GetColor(), pack);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(container->ActiveSelf());

    // A translucent pack colour stays translucent; the text is always opaque.
    text->SetColor(Color{0.1f, 0.1f, 0.1f, 0.2f});
    container->SetActive(false);
    group->SetAlpha(0.3f);
    banner->SetSelectedLetters("WOR", pack.WithAlpha(0.5f));
    EXPECT_FLOAT_EQ(background->GetColor().a, 0.5f);
    EXPECT_EQ(text->GetColor(), (Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(container->ActiveSelf());
}

// The wheel dropped the selection without a word (Escape, a cancelled drag): the letters
// fade away as they do for a word found before, and nothing else is left running.
TEST_F(SelectedLettersTest, AnEmptySelectionFadesTheBannerOut) {
    banner->SetSelectedLetters("WO", pack);
    banner->SetSelectedLetters("", pack);
    // Five of the fade's ten frames, so the opacity is half way down.
    Frames(5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    // The old letters stay while they fade; an empty selection does not clear the text.
    EXPECT_EQ(text->GetText(), "WO");
    // Eleven frames in all, one more than the fade needs, so rounding in the frame times cannot
    // leave it just short of 0.
    Frames(6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(Copy(), nullptr);
    banner->SetSelectedLetters("W", pack);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(text->GetText(), "W");
}

TEST_F(SelectedLettersTest, AlreadyFoundFadesTheBannerOut) {
    banner->SetSelectedLetters("WORD", pack);
    banner->SetAlreadyFound();
    Frames(5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    Frames(6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // The banner is hidden by its opacity alone, and its element stays active.
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(Copy(), nullptr);
}

TEST_F(SelectedLettersTest, WrongShakesLeftRightTwiceThenFades) {
    banner->SetSelectedLetters("WROD", pack);
    banner->SetWrong();
    // The x at the end of each shake step, two frames apart. The fifth step returns to 0, and the
    // banner stays opaque for all ten frames.
    const float expected[] = {-10, 10, -10, 10, 0};
    for (const float x : expected) {
        Frames(2);
        EXPECT_NEAR(ContainerX(), x, 1e-3f);
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
    }
    // The fade begins only when the shake is over, so half of it has passed fifteen frames after
    // SetWrong.
    Frames(5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    Frames(6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(ContainerX(), 0);
}

TEST_F(SelectedLettersTest, ANewSelectionStopsAShakeWhereItIsAndShowsOpaque) {
    banner->SetSelectedLetters("WROD", pack);
    banner->SetWrong();
    Frames(1);  // half way to -10
    banner->SetSelectedLetters("W", pack);
    EXPECT_NEAR(ContainerX(), -5, 1e-3f);
    // Long enough for the rest of the shake and the whole fade, so either of them still running
    // would move the banner or dim it.
    Frames(20);
    EXPECT_NEAR(ContainerX(), -5, 1e-3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(text->GetText(), "W");
}

TEST_F(SelectedLettersTest, CorrectFadesThePillAndFloatsACopyOfTheWordUp) {
    banner->SetSelectedLetters("WORD", pack);
    // Taken before SetCorrect, to check that the copy starts exactly where the word was on screen.
    const Vec2 textOnScreen = text->GetElement()->Position().XY();
    banner->SetCorrect();

    Element* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TextOf(copy), "WORD");
    // The banner's own text turns transparent at once, otherwise the word would be drawn twice
    // while the copy floats away.
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    EXPECT_EQ(ColorOf(copy), (Color{0.1f, 0.1f, 0.1f, 1}));
    const Vec2 start = copy->Position().XY();
    EXPECT_NEAR(start.x, textOnScreen.x, 1e-3f);
    EXPECT_NEAR(start.y, textOnScreen.y, 1e-3f);

    Frames(5);  // half way: ease-out progress 0.875, the pill linear
    // A cubic ease-out at half time is 1 - 0.5 x 0.5 x 0.5 = 0.875. Over a rise of 100 that is
    // 87.5, and the copy's opacity has dropped to 1 - 0.875 = 0.125.
    EXPECT_NEAR(copy->Position().y - start.y, 87.5f, 1e-2f);
    EXPECT_NEAR(ColorOf(copy).a, 0.125f, 1e-3f);
    EXPECT_NEAR(background->GetColor().a, 0.5f, 1e-3f);
    // With the opacity set aside the colour is unchanged, so only alpha is animated.
    EXPECT_EQ(background->GetColor().WithAlpha(1), pack);

    Frames(6);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FLOAT_EQ(background->GetColor().a, 0);
    // The banner itself stays up, with a transparent pill and text.
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(SelectedLettersTest, TheFloatingCopyCarriesOnThroughTheNextSelection) {
    banner->SetSelectedLetters("WORD", pack);
    banner->SetCorrect();
    Frames(2);
    Element* copy = Copy();
    ASSERT_NE(copy, nullptr);
    const float risen = copy->AnchoredPosition().y;
    // Arrives two frames into the ten. It must stop the pill's fade and make the text opaque
    // again, but leave the copy alone.
    banner->SetSelectedLetters("D", pack);
    EXPECT_EQ(background->GetColor(), pack);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    Frames(3);
    // Five frames after SetCorrect the copy still exists, so the pointer taken earlier can be used
    // here.
    EXPECT_GT(copy->AnchoredPosition().y, risen);
    EXPECT_LT(ColorOf(copy).a, 0.5f);
    Frames(6);
    EXPECT_EQ(Copy(), nullptr);
    // Had the old pill fade gone on, it would have reached 0 by now.
    EXPECT_EQ(background->GetColor(), pack);
    EXPECT_EQ(text->GetText(), "D");
}

TEST_F(SelectedLettersTest, ExtraWordFliesIntoTheCounterAndShrinks) {
    // The text sits off the banner's centre: the copy must still land on the counter.
    text->GetElement()->SetAnchoredPosition({40, -15});
    banner->SetSelectedLetters("ROW", pack);
    banner->SetExtraWord(counter);
    Element* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TextOf(copy), "ROW");
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);

    Frames(5);  // half way: colour and scale ease in (0.125 done), the flight eases out
    // A cubic ease-in at half time is 0.5 x 0.5 x 0.5 = 0.125, so the opacity is 0.875. The scale
    // runs from 1 to 0.2 and stands at 1 - 0.8 x 0.125 = 0.9.
    EXPECT_NEAR(ColorOf(copy).a, 0.875f, 1e-3f);
    EXPECT_NEAR(copy->LocalScale().x, 0.9f, 1e-3f);
    EXPECT_NEAR(copy->LocalScale().y, 0.9f, 1e-3f);
    EXPECT_NEAR(background->GetColor().a, 0.5f, 1e-3f);

    Frames(4);
    // Nine whole frames and 0.99 of the tenth have passed. The copy is then almost at its goal but
    // still there to be measured; a full tenth frame could already remove it.
    engine->Tick(kFrame * 0.99);  // just short of the end, before the copy is removed
    EXPECT_LT((copy->Position().XY() - counter->Position().XY()).Length(), 0.05f);
    EXPECT_NEAR(copy->LocalScale().x, 0.2f, 0.01f);

    // Carries the time past the end. The copy is removed here, so its pointer is not used again.
    engine->Tick(kFrame);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FLOAT_EQ(background->GetColor().a, 0);
}

}  // namespace
