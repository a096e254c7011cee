// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "audio_fx/AudioFxScene.h"
#include "audio_fx/CircleParticles.h"
#include "audio_fx/CoinsAnimator.h"
#include "audio_fx/FlairTextContainer.h"
#include "audio_fx/MainMenuParticles.h"
#include "audio_fx/OverlayParticles.h"
#include "audio_fx/ParticlesPlayerLevelComplete.h"
#include "audio_fx/RandomAnimBehavior.h"
#include "platform/Animator.h"

using namespace Lexora;
using namespace Lexora::Platform;
using Lexora::Testing::BuildOverlay;
using Lexora::Testing::OverlayRig;
using Lexora::Testing::TestEngine;

namespace {

::testing::AssertionResult Near(Vec2 a, Vec2 b) {
    // Allows a difference below 0.001 on each axis, as positions come out of float arithmetic. The
    // failure text gives both points.
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Base of the overlay tests. The engine is declared before the rig because the rig is built on its
// canvas, and members are initialised in that order.
struct OverlayScene : ::testing::Test {
    TestEngine engine;
    OverlayRig rig = BuildOverlay(engine->Canvas());
    const Vec3 spot{300, 1400, 0};

    // Starts the drawing element at a place that is neither the spot nor the resting place (0,
    // -1), so a call that fails to move it is noticed.
    OverlayScene() { rig.display->SetAnchoredPosition({50, 50}); }
    // Lists the emitters with living particles, in the fixed order sparkle, explode, extra words.
    // Comparing the result with a list of one therefore also proves that the other two stayed
    // silent.
    std::vector<ParticleEmitter*> Started() const {
        std::vector<ParticleEmitter*> out;
        for (ParticleEmitter* e : {rig.sparkle, rig.explode, rig.extraWords})
            if (e->ParticleCount() > 0) out.push_back(e);
        return out;
    }
};

TEST_F(OverlayScene, ShowParticlesAtAPositionMovesTheDrawingElementAndEmitsExactlyTheCount) {
    OverlayParticles::ShowParticles(10, spot);
    EXPECT_TRUE(Near(rig.display->Position().XY(), spot.XY()));
    EXPECT_EQ(rig.sparkle->ParticleCount(), 10);
    EXPECT_EQ(Started(), std::vector<ParticleEmitter*>{rig.sparkle});
    // Particle positions are relative to the emitter, so (0, 0) means the place the drawing
    // element was moved to.
    for (const Particle& p : rig.sparkle->Particles())
        EXPECT_TRUE(Near(p.position, {0, 0})) << "born at the spot";

    // Without a position the drawing element goes back to its resting place. The new burst adds to
    // the old one, 10 + 10 = 20, as no frame has run in which particles could die.
    OverlayParticles::ShowParticles(10);
    EXPECT_TRUE(Near(rig.display->AnchoredPosition(), {0, -1}));
    EXPECT_EQ(rig.sparkle->ParticleCount(), 20);
}

TEST_F(OverlayScene, EveryOperationPlacesTheDrawingElementAndStartsItsEmitter) {
    struct Case {
        const char* name;
        std::function<void()> call;
        bool moves;  // to the spot; otherwise back to the resting place
        // A pointer to a member of the rig, so the table can name an emitter without holding one;
        // rig.*c.emitter fetches it from the fixture's rig.
        ParticleEmitter* OverlayRig::*emitter;
    };
    // A local copy that the lambdas can capture by value, without capturing the fixture.
    const Vec3 at = spot;
    const Case cases[] = {
        {"ShowParticlesExplode()", [] { OverlayParticles::ShowParticlesExplode(); }, false,
         &OverlayRig::explode},
        {"ShowParticlesExplode(pos)", [at] { OverlayParticles::ShowParticlesExplode(at); }, true,
         &OverlayRig::explode},
        {"ShowParticlesExplodeExtraWords()",
         [] { OverlayParticles::ShowParticlesExplodeExtraWords(); }, false,
         &OverlayRig::extraWords},
        {"ShowParticlesExplodeExtraWords(pos)",
         [at] { OverlayParticles::ShowParticlesExplodeExtraWords(at); }, true,
         &OverlayRig::extraWords},
        // coins have no emitter of their own
        {"ShowParticlesCoins()", [] { OverlayParticles::ShowParticlesCoins(); }, false,
         &OverlayRig::extraWords},
        {"ShowParticlesCoins(pos)", [at] { OverlayParticles::ShowParticlesCoins(at); }, true,
         &OverlayRig::extraWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share an emitter, and Started() goes by living particles, so leftovers of
        // the case before would spoil the comparison.
        for (ParticleEmitter* e : {rig.sparkle, rig.explode, rig.extraWords}) e->Stop(true);
        // Moves away from both expected places again; otherwise the position left by the previous
        // case could satisfy this one.
        rig.display->SetAnchoredPosition({50, 50});
        c.call();
        EXPECT_EQ(Started(), std::vector<ParticleEmitter*>{rig.*c.emitter});
        EXPECT_TRUE((rig.*c.emitter)->IsEmitting());
        if (c.moves)
            EXPECT_TRUE(Near(rig.display->Position().XY(), spot.XY()));
        else
            EXPECT_TRUE(Near(rig.display->AnchoredPosition(), {0, -1}));
    }
}

TEST(ParticleGroups, AfterASceneReloadTheFirstCallFindsTheNewHolders) {
    TestEngine engine;
    OverlayRig current;
    // The build function runs for each load of the scene and overwrites current with the rig it
    // has just made.
    engine->RegisterScene(
        "Main_Grid", {.build = [&current](Element& canvas) { current = BuildOverlay(canvas); }});
    engine->LoadScene("Main_Grid");
    engine.Frames(1);
    // Keeps the first rig's pointers. After the second load they serve only for comparing
    // addresses and must not be followed.
    const OverlayRig first = current;
    OverlayParticles::ShowParticles(3);
    EXPECT_EQ(OverlayParticles::player.Get(), first.player);
    EXPECT_EQ(first.sparkle->ParticleCount(), 3);

    engine->LoadScene("Main_Grid");
    engine.Frames(1);
    ASSERT_NE(current.player, first.player);
    EXPECT_FALSE(OverlayParticles::player) << "the old holder is gone with its scene";
    // The handle is empty at this point, so the call has to look up the holder and the displayer
    // in the new scene before it can emit.
    OverlayParticles::ShowParticles(5, {10, 20, 0});
    EXPECT_EQ(OverlayParticles::player.Get(), current.player);
    EXPECT_EQ(OverlayParticles::displayer.Get(), current.displayer);
    EXPECT_EQ(current.sparkle->ParticleCount(), 5);
    EXPECT_TRUE(Near(current.display->Position().XY(), {10, 20}));
}

TEST(ParticleGroups, DisplayersResetToTheirGroupsRestingPlaces) {
    TestEngine engine;
    Element* root = engine->Canvas().CreateChild("root");
    struct Case {
        const char* name;
        ParticlesDisplayerBase* displayer;
        Vec2 reset;
    };
    const Case cases[] = {
        {"overlay", root->AddComponent<ParticlesDisplayer>(), {0, -1}},
        {"main menu", root->AddComponent<ParticlesDisplayerMainMenu>(), {-1, 0}},
        {"level complete", root->AddComponent<ParticlesDisplayerLevelComplete>(), {-1, 0}},
        {"circle", root->AddComponent<ParticlesDisplayerCircle>(), {0, 0}},
    };
    // Each displayer gets its own image and is first moved far off, so the resting place it
    // reaches can only come from its own reset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Element* image = root->CreateChild(c.name);
        c.displayer->imageTransform = image;
        c.displayer->MoveToPosition({700, 900, 0});
        EXPECT_TRUE(Near(image->Position().XY(), {700, 900}));
        c.displayer->ResetPosition();
        EXPECT_TRUE(Near(image->AnchoredPosition(), c.reset));
    }
}

TEST(ParticleGroups, MainMenuCircleAndLevelCompleteEmittersStartAndStop) {
    TestEngine engine;
    Element& canvas = engine->Canvas();
    auto* menuImage = canvas.CreateChild("MenuDisplay");
    menuImage->AddComponent<ParticlesDisplayerMainMenu>()->imageTransform = menuImage;
    auto* menu = canvas.CreateChild("MenuHolder")->AddComponent<ParticlesPlayerMainMenu>();
    auto* ambience = menuImage->CreateChild("Ambience")->AddComponent<ParticleEmitter>();
    auto* rain = menuImage->CreateChild("Rain")->AddComponent<ParticleEmitter>();
    // A looping emitter doesn't run out by itself, so the end of emission below is due to the stop
    // call.
    ambience->MutableSettings().looping = true;
    menu->particlesMainMenu = ambience;
    menu->particlesMainMenuRain = rain;

    MainMenuParticles::TriggerParticlesMainMenu();
    EXPECT_TRUE(ambience->IsEmitting());
    // The trigger starts the ambience alone; the rain has its own call.
    EXPECT_FALSE(rain->IsEmitting());
    // Moved off the resting place so that the reset done by the stop call can be seen: from (200,
    // 200) back to (-1, 0).
    menuImage->SetAnchoredPosition({200, 200});
    MainMenuParticles::StopParticlesMainMenu();
    EXPECT_FALSE(ambience->IsEmitting());
    EXPECT_TRUE(Near(menuImage->AnchoredPosition(), {-1, 0}));
    MainMenuParticles::ShowParticlesMainMenu();
    EXPECT_TRUE(ambience->IsEmitting());
    MainMenuParticles::ShowParticlesMainMenuRain();
    EXPECT_TRUE(rain->IsEmitting());

    auto* circle = canvas.CreateChild("CircleHolder")->AddComponent<ParticlesPlayerCircle>();
    circle->particlesCircles = canvas.CreateChild("Circles")->AddComponent<ParticleEmitter>();
    circle->particlesCirclesProbes = canvas.CreateChild("Probes")->AddComponent<ParticleEmitter>();
    // One call starts both emitters of the circle holder.
    CircleParticles::ShowParticlesCircles();
    EXPECT_TRUE(circle->particlesCircles->IsEmitting());
    EXPECT_TRUE(circle->particlesCirclesProbes->IsEmitting());

    auto* complete = canvas.CreateChild("Complete")->AddComponent<ParticlesPlayerLevelComplete>();
    complete->particlesLevelComplete =
        canvas.CreateChild("Confetti")->AddComponent<ParticleEmitter>();
    // Called on the holder itself, unlike the menu and circle groups, which are reached through
    // static functions that find their holder.
    complete->ShowParticlesLevelComplete();
    EXPECT_TRUE(complete->particlesLevelComplete->IsEmitting());
    complete->StopParticlesLevelComplete();
    EXPECT_FALSE(complete->particlesLevelComplete->IsEmitting());
}

// Calls one operation from each of three groups in an engine without holders: a burst at a
// position, a stop and a plain burst. Each must return normally and leave a log line that names
// its group and the holder type it looked for.
TEST(ParticleGroups, AGroupWithoutAHolderIsReportedAndDoesNothing) {
    TestEngine engine;
    OverlayParticles::ShowParticles(10, {1, 2, 0});
    MainMenuParticles::StopParticlesMainMenu();
    CircleParticles::ShowParticlesCircles();
    EXPECT_TRUE(engine->GetLog().Contains("[OverlayParticles] The scene has no ParticlesPlayer"));
    EXPECT_TRUE(
        engine->GetLog().Contains("[MainMenuParticles] The scene has no ParticlesPlayerMainMenu"));
    EXPECT_TRUE(
        engine->GetLog().Contains("[CircleParticles] The scene has no ParticlesPlayerCircle"));
}

TEST_F(OverlayScene, TheCoinMeterBouncesAndBurstsFromItsContainer) {
    Element* meter = engine->Canvas().CreateChild("CoinMeter");
    auto* animator = meter->AddComponent<Animator>();
    animator->AddState({.name = "Idle"});
    // The bounce lasts 0.4 s and then returns to "Idle". The test runs no frame, so the state is
    // still the bounce when it is checked.
    animator->AddState({.name = "CoinsAnimations", .duration = 0.4f, .next = "Idle"});
    auto* coins = meter->AddComponent<CoinsAnimator>();
    Element* container = meter->CreateChild("CoinsContainer");
    // Offset from the meter, so a burst placed at the meter instead of its container would miss
    // the expected position.
    container->SetAnchoredPosition({40, -30});
    coins->coinsContainerParticle = container;

    coins->CoinMeterAnimation();
    EXPECT_EQ(animator->CurrentState(), "CoinsAnimations");
    coins->CoinParticlePlay();
    // Coins borrow the extra words emitter, as in the table of overlay operations above.
    EXPECT_EQ(Started(), std::vector<ParticleEmitter*>{rig.extraWords});
    EXPECT_TRUE(Near(rig.display->Position().XY(), container->Position().XY()));
}

TEST_F(OverlayScene, TheFlairTextBurstsWhereTheFlairTextIs) {
    Element* flair = engine->Canvas().CreateChild("Flair");
    // Away from the resting place, so the match below shows that the burst followed the flair
    // text.
    flair->SetAnchoredPosition({-120, 400});
    auto* container = flair->AddComponent<FlairTextContainer>();
    container->flairTextContainer = flair;
    container->PlayFlairParticles();
    EXPECT_EQ(Started(), std::vector<ParticleEmitter*>{rig.explode});
    EXPECT_TRUE(Near(rig.display->Position().XY(), flair->Position().XY()));
}

TEST(RandomAnimBehavior, EachEntryPicksAVariantFromItsArray) {
    TestEngine engine;
    auto* animator = engine->Canvas().CreateChild("FlairText")->AddComponent<Animator>();
    // Seven entry rules lead from FlairAnimID 0 to 6 to the states Flair0 to Flair6. The behaviour
    // on the machine sets the parameter on entry, and the rules then choose the state from it.
    AnimatorStateMachine machine{.name = "FlairText", .defaultState = "Flair0"};
    for (int id = 0; id < 7; ++id) {
        const std::string state = "Flair" + std::to_string(id);
        machine.entry.push_back({"FlairAnimID", id, state});
        animator->AddState({.name = state, .machine = "FlairText"});
    }
    animator->AddStateMachine(machine);
    auto* behaviour = animator->AddBehaviour<RandomAnimBehavior>("FlairText");

    std::set<int> seen;
    // With even picks, the chance that 200 draws miss one of the seven values is far below one in
    // a billion, so the count of 7 below is a steady check.
    for (int i = 0; i < 200; ++i) {
        animator->Play("FlairText");
        const int id = animator->GetInteger("FlairAnimID");
        ASSERT_GE(id, 0);
        ASSERT_LE(id, 6);
        // The state agrees with the number just drawn, so the parameter must be set before the
        // entry rules are evaluated; otherwise the state would follow the previous draw.
        EXPECT_EQ(animator->CurrentState(), "Flair" + std::to_string(id));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 7u);

    // An array of one leaves no choice, so the result is fixed.
    behaviour->m_stateIDArray = {4};
    animator->Play("FlairText");
    EXPECT_EQ(animator->GetInteger("FlairAnimID"), 4);
    // An empty array gives 0. The parameter held 4 until now, which shows that 0 is really written
    // and the old value isn't kept.
    behaviour->m_stateIDArray.clear();
    animator->Play("FlairText");
    EXPECT_EQ(animator->GetInteger("FlairAnimID"), 0);
    // The draw now goes to another parameter, while the entry rules still read FlairAnimID. That
    // one keeps the 0 from the step before, so the machine enters Flair0 although 5 was drawn.
    behaviour->m_parameterName = "Other";
    behaviour->m_stateIDArray = {5};
    animator->Play("FlairText");
    EXPECT_EQ(animator->GetInteger("Other"), 5);
    EXPECT_EQ(animator->CurrentState(), "Flair0") << "FlairAnimID still 0";
}

}  // namespace
