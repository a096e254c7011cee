// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "app/ShowcaseController.h"
#include "app/ShowcaseScene.h"
#include "audio_fx/MusicPlayer.h"
#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/SilentAudioDevice.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Key;
using Platform::Vec2;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;

// Runs the showcase scene in a headless app and checks what a player would see and hear. The
// fixture starts the game for each of its tests. The tests then send clicks and key presses, or
// step the clock, and read the outcome back from the engine's log, the silent audio device's
// history, the particle counts and the typed text. The notch test builds its own apps, because the
// notch is an option fixed when the app is created.
HeadlessOptions ShowcaseOptions(int notch = 0) {
    HeadlessOptions o;
    o.assetsDir = LEXORA_ASSETS_DIR;
    o.notchTop = notch;
    return o;
}

class ShowcaseTest : public ::testing::Test {
protected:
    ShowcaseTest() : app_(ShowcaseOptions()) {
        StartGame(app_.GetEngine(), "Showcase");
        app_.Step(2);
    }
    Platform::Engine& Engine() { return app_.GetEngine(); }
    Element* Find(const char* name) { return Engine().Canvas().FindInSubtree(name); }
    // The centre goes through LocalToWorld, so the click lands right wherever the element's pivot
    // lies. The name must exist on the canvas, as the pointer is used unchecked.
    Vec2 ScreenCentreOf(const char* name) {
        Element* e = Find(name);
        return e->LocalToWorld(e->GetRect().center());
    }
    // The cast is to a reference, so an engine with another audio device throws std::bad_cast here
    // instead of yielding null.
    Platform::SilentAudioDevice& Audio() {
        return dynamic_cast<Platform::SilentAudioDevice&>(AudioDeviceOf(Engine()));
    }
    // A missing controller or text gives a marker string, so the comparison fails with a readable
    // message instead of a crash.
    std::string Typed() {
        auto* controller = Engine().FindComponent<ShowcaseController>();
        Platform::Text* text = controller ? controller->typed.Get() : nullptr;
        return text ? text->GetText() : "<no typed-word text>";
    }

    HeadlessApp app_;
};

TEST_F(ShowcaseTest, IsTheSceneTheGameStartsWith) {
    EXPECT_EQ(Engine().CurrentSceneName(), kShowcaseScene);
    for (const char* name : {ShowcaseNames::kBackground, ShowcaseNames::kTitle,
                             ShowcaseNames::kLine, ShowcaseNames::kShapes, ShowcaseNames::kButton})
        EXPECT_NE(Find(name), nullptr) << name;
    EXPECT_TRUE(Engine().GetLog().Contains("[Showcase] ready"));
}

TEST_F(ShowcaseTest, ShapesSitInACentredRow) {
    Element* row = Find(ShowcaseNames::kShapes);
    // Fatal on a mismatch, since GetChild(4) below relies on five children.
    ASSERT_EQ(row->ChildCount(), 5u);
    float previous = 0;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        const Vec2 p = row->GetChild(i)->LocalPosition();
        EXPECT_NEAR(p.y, 0, 0.01) << i;
        if (i > 0) {
            // Centres lie 180 apart, so a centred row of five stands at -360, -180, 0, 180 and
            // 360, and its two ends add up to 0.
            EXPECT_NEAR(p.x - previous, 140 + 40, 0.01) << "size and spacing, shape " << i;
        }
        previous = p.x;
    }
    EXPECT_NEAR(row->GetChild(0)->LocalPosition().x + row->GetChild(4)->LocalPosition().x, 0, 0.01);
}

TEST_F(ShowcaseTest, ButtonClickLogsPlaysTheCueAndBurstsParticles) {
    auto* sparks = Find("ButtonSparks")->GetComponent<Platform::ParticleEmitter>();
    ASSERT_NE(sparks, nullptr);
    // Starting from zero shows that the particles counted after the click come from that click.
    EXPECT_EQ(sparks->ParticleCount(), 0);
    app_.Click(ScreenCentreOf(ShowcaseNames::kButton));
    EXPECT_EQ(Engine().GetLog().Count("[Showcase] button clicked"), 1u);
    // Must be fatal: back() on an empty history is undefined.
    ASSERT_FALSE(Audio().History().empty());
    EXPECT_NE(Audio().History().back().first.find("sounds/button-low"), std::string::npos);
    EXPECT_GT(Audio().History().back().second, 0) << "the cue plays audibly on a first run";
    EXPECT_EQ(sparks->ParticleCount(), ShowcaseController::kBurstParticles);

    app_.Click(ScreenCentreOf(ShowcaseNames::kTitle));
    EXPECT_EQ(Engine().GetLog().Count("[Showcase] button clicked"), 1u) << "only the button clicks";
}

TEST_F(ShowcaseTest, TypedLettersFormAWord) {
    EXPECT_EQ(Typed(), ShowcaseController::kTypingHint);
    // Five keys give four letters: the small ones are raised, the capital A stays and the 1 is
    // dropped.
    for (char32_t c : {U'c', U'A', U't', U'1', U's'}) app_.PressKey({Key::Character, c});
    EXPECT_EQ(Typed(), "CATS") << "letters in capitals, other characters ignored";
    app_.PressKey({Key::Backspace});
    EXPECT_EQ(Typed(), "CAT");
    app_.PressKey({Key::Enter});
    EXPECT_TRUE(Engine().GetLog().Contains("[Showcase] word: CAT"));
    EXPECT_EQ(Typed(), ShowcaseController::kTypingHint);
    app_.PressKey({Key::Character, U'x'});
    app_.PressKey({Key::Escape});
    EXPECT_EQ(Typed(), ShowcaseController::kTypingHint);
    // Still one, from CAT: Escape throws the x away without logging it as a word.
    EXPECT_EQ(Engine().GetLog().Count("[Showcase] word:"), 1u);
}

TEST_F(ShowcaseTest, MusicStartsAndTheWelcomeBurstGoesOff) {
    auto* welcome = Find("TitleSparks")->GetComponent<Platform::ParticleEmitter>();
    ASSERT_NE(welcome, nullptr);
    // Turns the delay into steps at 60 a second. The cast cuts off any fraction, and the two extra
    // steps carry the clock past the moment.
    app_.Step(static_cast<int>(ShowcaseController::kWelcomeBurstDelay * 60) + 2);
    EXPECT_GT(welcome->ParticleCount(), 0);
    app_.Step(static_cast<int>(MusicPlayer::kFirstCheck * 60) + 2);
    const auto* music = Audio().CurrentMusic();
    ASSERT_NE(music, nullptr);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(music->clip.rfind("music/", 0), 0u) << music->clip;
}

TEST(Showcase, KeepsItsContentOutOfTheNotch) {
    const auto titleTop = [](int notch) {
        HeadlessApp app(ShowcaseOptions(notch));
        StartGame(app.GetEngine(), "Showcase");
        app.Step(2);
        Element* safe = app.GetEngine().Canvas().FindInSubtree("SafeArea");
        // The rect's maximum corner is its top edge, as y grows upwards: 1920 without a notch,
        // 1800 with one of 120.
        return safe->LocalToWorld(safe->GetRect().max()).y;
    };
    EXPECT_FLOAT_EQ(titleTop(0), 1920);
    EXPECT_NEAR(titleTop(120), 1920 - 120, 0.5);
}

}  // namespace
}  // namespace Lexora
