// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/LevelSaveData.h"
#include "playfield/LetterWheel.h"
#include "playfield/wheel/WheelScene.h"
#include "ui/UIAnimation.h"

namespace {

using Lexora::LetterUI;
using Lexora::LetterWheel;
using Lexora::ScaleInfo;
using Lexora::Platform::Color;
using Lexora::Platform::Key;
using Lexora::Platform::Vec2;
using Lexora::Testing::WheelScene;
using State = LetterWheel::State;

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    // Each axis is compared on its own, so the tolerance is a square, not a circle. A NaN
    // coordinate makes its comparison false and so fails.
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

// A letter without a text element yields the clear colour, so the test reports a wrong colour
// instead of dereferencing null.
Color TextColor(const LetterUI* letter) {
    const auto* text = letter->letterText.Get();
    return text ? text->GetColor() : Color::Clear();
}

Color IndicatorColor(const LetterUI* letter) {
    const auto* indicator = letter->selectedIndicator.Get();
    return indicator ? indicator->GetColor() : Color::Clear();
}

// The index of the position a letter stands on, or -1.
int PositionIndex(Vec2 p, const std::vector<Vec2>& positions) {
    // Callers sort the indices and compare them with 0, 1, 2 and so on: a letter off every
    // position shows as -1, two letters on one position as a repeated number.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (Near(p, positions[i], 0.01f)) return static_cast<int>(i);
    return -1;
}

// Google Test constructs a new fixture for each TEST_F, so every test starts with its own scene
// and empty records. A test usually calls Setup with the level's letters, drives the pointer or
// the keyboard, then compares the words and updates the scene recorded. Letter indices follow the
// level's spelling, not the place on the wheel, because Setup shuffles the positions.
class LetterWheelTest : public ::testing::Test {
protected:
    WheelScene scene;
};

// ---------------------------------------------------------------- set-up and positions

TEST_F(LetterWheelTest, InitializeMakesAPoolOfThreeLettersUnderTheWheel) {
    auto* container = scene.wheelElement->FindChild("pool_container");
    ASSERT_NE(container, nullptr);
    // The copies exist before any level is set up, and none is in use yet, which is why LetterUIs
    // is still empty.
    EXPECT_EQ(scene.wheel->LetterUIPool()->InstantiatedObjects().size(), 3u);
    EXPECT_EQ(scene.wheel->LetterUIPool()->Parent(), container);
    EXPECT_TRUE(scene.wheel->LetterUIs().empty());
}

TEST_F(LetterWheelTest, FourPositionsOnAWheelOf400GoCounterClockwiseFromTheTop) {
    scene.Setup("ABCD");
    const auto positions = scene.wheel->GetLetterPositions(4);
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_TRUE(Near(positions[0], {0, 200}));
    // Position i stands at 90° plus i * 360° / 4, so position 1 is at 180°, the left end.
    EXPECT_TRUE(Near(positions[1], {-200, 0}));
    EXPECT_TRUE(Near(positions[2], {0, -200}));
    EXPECT_TRUE(Near(positions[3], {200, 0}));

    // After the shuffle of Setup every letter stands on its own one of them.
    std::vector<int> taken;
    // The shuffle is random, so only the set of places can be predicted. Sorted, it must hold each
    // index exactly once.
    for (std::size_t i = 0; i < 4; ++i) taken.push_back(PositionIndex(scene.LocalOf(i), positions));
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3}));
    // In the order of the level's letters, each showing its letter unselected.
    const std::string expected[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(scene.Letter(i)->Letter(), expected[i]);
        EXPECT_EQ(TextColor(scene.Letter(i)), Color::Black());
        EXPECT_FALSE(scene.Letter(i)->IndicatorShown());
    }
}

TEST_F(LetterWheelTest, RadiusIsHalfTheSmallerSide) {
    // With no table entry to impose a size, the element's own 500 x 300 counts: 300 / 2 = 150.
    scene.wheel->scaleInfos.clear();
    scene.wheelElement->SetSizeDelta({500, 300});
    const auto positions = scene.wheel->GetLetterPositions(3);
    EXPECT_TRUE(Near(positions[0], {0, 150}));
    // 2.0943951 is 120° in radians. Measured from the top counter-clockwise, x takes the minus
    // sign, giving about (-129.9, -75).
    EXPECT_TRUE(Near(positions[1], {-150 * std::sin(2.0943951f), 150 * std::cos(2.0943951f)}));
}

TEST_F(LetterWheelTest, SizeTableChoosesTheEntryForTheLetterCount) {
    struct Case {
        const char* name;
        std::vector<ScaleInfo> table;
        float expectedSize;
        float expectedScale;
    };
    // A table row reads letter count, scale, size, while the two expectations after it read size,
    // then scale. "WORD" has four letters, so {4, 0.8, 420} means scale 0.8 on a wheel 420 wide.
    const Case cases[] = {
        {"matching entry", {{3, 0.5f, 250}, {4, 0.8f, 420}, {5, 0.7f, 500}}, 420, 0.8f},
        {"first of two matches", {{4, 0.6f, 300}, {4, 0.9f, 350}}, 300, 0.6f},
        {"no match takes the last entry", {{3, 0.5f, 250}, {6, 0.75f, 480}}, 480, 0.75f},
        {"empty table keeps the size", {}, 123, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the size the case before left behind; the empty table is expected to keep exactly
        // this 123.
        scene.wheelElement->SetSizeDelta({123, 123});
        scene.wheel->scaleInfos = c.table;
        scene.Setup("WORD");
        EXPECT_FLOAT_EQ(scene.wheelElement->Width(), c.expectedSize);
        EXPECT_FLOAT_EQ(scene.wheelElement->Height(), c.expectedSize);
        for (LetterUI* letter : scene.wheel->LetterUIs())
            EXPECT_EQ(letter->RectT()->LocalScale(),
                      (Lexora::Platform::Vec3{c.expectedScale, c.expectedScale, 1}));
        // Whatever place the shuffle gave letter 0, its distance from the centre is the radius, so
        // this shows that the layout used the new size and not the old one.
        EXPECT_NEAR(scene.LocalOf(0).Length(), c.expectedSize / 2, 1e-3f);
    }
}

TEST_F(LetterWheelTest, SetupTintsEverythingWithThePackColour) {
    scene.Setup("ABCD");
    // All parts are compared with one colour, so a part that Setup forgets to tint stands out.
    const Color pack = scene.pack.color;
    EXPECT_EQ(scene.line->GetColor(), pack);
    EXPECT_EQ(scene.wheelEmitter->StartColor(), pack);
    EXPECT_EQ(scene.glow->GetColor(), pack);
    EXPECT_EQ(scene.alreadyFound->GetColor(), pack);
    for (LetterUI* letter : scene.wheel->LetterUIs()) EXPECT_EQ(IndicatorColor(letter), pack);
}

TEST_F(LetterWheelTest, ANewLevelTakesTheLettersBackFromThePool) {
    scene.Setup("ABCDE");
    // Five letters outgrow the initial three copies, so the pool has to make two more.
    const auto made = scene.wheel->LetterUIPool()->InstantiatedObjects().size();
    EXPECT_EQ(made, 5u);
    scene.Setup("XYZ");
    // The count must not rise: the three new letters come from the five copies already made.
    EXPECT_EQ(scene.wheel->LetterUIPool()->InstantiatedObjects().size(), made);
    ASSERT_EQ(scene.wheel->LetterUIs().size(), 3u);
    EXPECT_EQ(scene.wheel->GetSelectedWord(), "");
    std::size_t inUse = 0;
    // Copies handed back stay in the pool's list but are inactive, so counting the active ones
    // gives the letters in use, 3 of 5.
    for (const auto& copy : scene.wheel->LetterUIPool()->InstantiatedObjects())
        if (const auto* element = copy.Get(); element && element->ActiveSelf()) ++inUse;
    EXPECT_EQ(inUse, 3u);
    EXPECT_EQ(scene.Letter(2)->Letter(), "Z");
}

TEST_F(LetterWheelTest, MultiByteLettersAreOneLetterEach) {
    scene.Setup("ÄBÖ");
    // In UTF-8, Ä and Ö take two bytes each, so the string has five bytes but must give three
    // letters. Splitting by byte would break them apart.
    ASSERT_EQ(scene.wheel->LetterUIs().size(), 3u);
    EXPECT_EQ(scene.Letter(0)->Letter(), "Ä");
    EXPECT_EQ(scene.Letter(2)->Letter(), "Ö");
}

// ---------------------------------------------------------------- shuffle

TEST_F(LetterWheelTest, ASingleLetterSitsAtTheTopAndNeverMoves) {
    scene.Setup("A");
    EXPECT_TRUE(Near(scene.LocalOf(0), {0, 200}));
    scene.wheel->Scramble();
    // Thirty frames outlast a shuffle, so a move started by mistake would be over and visible.
    scene.engine.Frames(30);
    EXPECT_TRUE(Near(scene.LocalOf(0), {0, 200}));
}

TEST_F(LetterWheelTest, EveryShuffleMovesTheFirstLetterAndKeepsAPermutation) {
    for (const std::string letters : {"AB", "ABC", "ABCDEFG"}) {
        SCOPED_TRACE(letters);
        scene.Setup(letters);
        // size() counts bytes, which equals the letter count here because these strings are plain
        // ASCII.
        const auto positions = scene.wheel->GetLetterPositions(static_cast<int>(letters.size()));
        // Each result is random; many rounds make a shuffle that sometimes leaves the first letter
        // in place likely to be caught.
        for (int round = 0; round < 40; ++round) {
            const Vec2 before = scene.LocalOf(0);
            scene.wheel->Scramble();
            // 24 frames of 1/60 s make 0.4 s, longer than the 0.35 s shuffle. It has to be over,
            // because a Scramble during a running shuffle is ignored and the next round would then
            // see no move of its own.
            scene.engine.Frames(24);
            ASSERT_FALSE(scene.wheel->IsAnimatingLetters());
            EXPECT_GE((scene.LocalOf(0) - before).Length(), 1.f) << "round " << round;
            std::vector<int> taken;
            for (std::size_t i = 0; i < letters.size(); ++i)
                taken.push_back(PositionIndex(scene.LocalOf(i), positions));
            std::sort(taken.begin(), taken.end());
            for (std::size_t i = 0; i < taken.size(); ++i)
                ASSERT_EQ(taken[i], static_cast<int>(i)) << "round " << round;
        }
    }
}

TEST_F(LetterWheelTest, ShuffleEasesOutOverAThirdOfASecond) {
    scene.Setup("ABCD");
    const Vec2 from = scene.LocalOf(0);
    scene.wheel->Scramble();
    ASSERT_TRUE(scene.wheel->IsAnimatingLetters());
    // Horizontal and vertical movement are separate animations on the same rectangle, so the
    // target has to be put together from both.
    auto* x = Lexora::UIAnimation::GetAnimation(scene.Letter(0)->RectT(),
                                                Lexora::UIAnimation::Type::PositionX);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->style, Lexora::UIAnimation::Style::EaseOut);
    EXPECT_FLOAT_EQ(x->duration, 0.35f);
    // Read before any frame runs, so the later positions are checked against the target chosen at
    // the start.
    const Vec2 to{x->ToValue(), Lexora::UIAnimation::GetAnimation(
                                    scene.Letter(0)->RectT(), Lexora::UIAnimation::Type::PositionY)
                                    ->ToValue()};

    // 5 * 0.035 = 0.175 s is half of 0.35 s, and 1 - 0.5^3 = 0.875 of the way is done.
    scene.engine.Frames(5, 0.035);  // half way: eased progress 1 - 0.5^3
    EXPECT_TRUE(Near(scene.LocalOf(0), from + (to - from) * 0.875f, 0.05f));
    EXPECT_TRUE(scene.wheel->IsAnimatingLetters());
    // Nine steps make 0.315 s, just short of the end.
    scene.engine.Frames(4, 0.035);
    EXPECT_TRUE(scene.wheel->IsAnimatingLetters());
    // Eleven steps make 0.385 s. Going clearly past 0.35 keeps the check free of rounding at the
    // exact end.
    scene.engine.Frames(2, 0.035);
    EXPECT_FALSE(scene.wheel->IsAnimatingLetters());
    EXPECT_TRUE(Near(scene.LocalOf(0), to));
}

TEST_F(LetterWheelTest, ShuffleIsIgnoredWhileDraggingOrShuffling) {
    scene.Setup("ABCD");
    std::vector<Vec2> before;
    for (std::size_t i = 0; i < 4; ++i) before.push_back(scene.LocalOf(i));

    scene.engine->PointerDown(0, scene.ScreenOf(0));
    // The finger is still down, so this request must be dropped; the frames that follow would
    // reveal any movement.
    scene.wheel->Scramble();
    scene.engine.Frames(30);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Near(scene.LocalOf(i), before[i]));
    scene.engine->PointerUp(0, scene.ScreenOf(0));

    scene.wheel->Scramble();
    scene.engine.Frames(6);  // 0.1 s into the shuffle
    auto* x = Lexora::UIAnimation::GetAnimation(scene.Letter(0)->RectT(),
                                                Lexora::UIAnimation::Type::PositionX);
    ASSERT_NE(x, nullptr);
    // The target tells the two shuffles apart: a second one that was accepted would choose new
    // positions and replace it.
    const float target = x->ToValue();
    scene.wheel->Scramble();
    EXPECT_FLOAT_EQ(x->ToValue(), target);
    scene.engine.Frames(30);
    // The first shuffle also has to finish where it was heading, undisturbed by the refused call.
    EXPECT_FLOAT_EQ(scene.LocalOf(0).x, target);
}

TEST_F(LetterWheelTest, DragsDuringAShuffleSelectNothingButStillEndTheirSelection) {
    scene.Setup("ABCD");
    scene.wheel->Scramble();
    scene.engine->PointerDown(0, scene.ScreenOf(1));
    // The press is accepted although the letters are moving, so the state changes and the release
    // has something to end. Only the picking of letters is held back.
    EXPECT_EQ(scene.wheel->GetState(), State::Selecting);
    scene.engine->PointerMove(0, scene.ScreenOf(2));
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
    scene.engine->PointerUp(0, scene.ScreenOf(2));
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
    // With no letter picked there is no word to raise, even though a selection was started and
    // ended.
    EXPECT_TRUE(scene.selectedWords.empty());
}

TEST_F(LetterWheelTest, HidingTheWheelMidShuffleLeavesItPlacedAndUsable) {
    scene.Setup("ABCD");
    scene.wheel->Scramble();
    scene.engine.Frames(3);
    auto* x = Lexora::UIAnimation::GetAnimation(scene.Letter(0)->RectT(),
                                                Lexora::UIAnimation::Type::PositionX);
    const float target = x->ToValue();
    // Hiding interrupts the animations before they arrive. The wheel has to put the letters on
    // their targets itself, or they would come back stranded between positions.
    scene.wheelElement->SetActive(false);
    scene.engine.Frames(2);
    scene.wheelElement->SetActive(true);
    // Checked without running a frame first: the shuffle must not resume when the wheel is shown
    // again.
    EXPECT_FALSE(scene.wheel->IsAnimatingLetters());
    EXPECT_FLOAT_EQ(scene.LocalOf(0).x, target);
    // A shuffle flag left set would block picking, so a normal drag proves that the wheel
    // recovered.
    scene.DragOver({0, 1});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"AB"}));
}

TEST_F(LetterWheelTest, ANewLevelDuringAShufflePlacesItsLetters) {
    scene.Setup("ABCD");
    scene.wheel->Scramble();
    scene.engine.Frames(3);
    scene.Setup("WXYZ");
    EXPECT_FALSE(scene.wheel->IsAnimatingLetters());
    // Runs longer than the rest of the interrupted shuffle, so that a leftover animation of the
    // old level would have time to pull the reused letters off their places.
    scene.engine.Frames(30);
    const auto positions = scene.wheel->GetLetterPositions(4);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GE(PositionIndex(scene.LocalOf(i), positions), 0) << i;
}

// ---------------------------------------------------------------- selection

TEST_F(LetterWheelTest, ADragSpellsTheLettersInTheOrderReached) {
    scene.Setup("ABCD");
    scene.DragOver({2, 0, 3});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"CAD"}));
    // One update per letter added, each with the whole word so far. The release raises the word
    // but adds no update.
    EXPECT_EQ(scene.updates, (std::vector<std::string>{"C", "CA", "CAD"}));
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
}

TEST_F(LetterWheelTest, MovingBackOverASelectedLetterDoesNothing) {
    scene.Setup("ABCD");
    // Going back neither removes the later letter nor adds the earlier one twice; six stops leave
    // three letters.
    scene.DragOver({0, 1, 0, 1, 0, 2});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"ABC"}));
    EXPECT_EQ(scene.updates, (std::vector<std::string>{"A", "AB", "ABC"}));
}

TEST_F(LetterWheelTest, EqualCharactersAreSeparateLetters) {
    scene.Setup("AAB");
    // Letter 1, then letter 0, then letter 1 again, which is ignored, then B. Selection goes by
    // letter object: matching by character would lose the second A and give "AB".
    scene.DragOver({1, 0, 1, 2});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"AAB"}));
}

TEST_F(LetterWheelTest, ReleaseRaisesOnlyANonEmptyWord) {
    scene.Setup("ABCD");
    // Press and release in the middle of the wheel, far from every letter.
    scene.Drag({scene.Screen({0, 0}), scene.Screen({10, 10})});
    EXPECT_TRUE(scene.selectedWords.empty());
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
    // A single letter is enough to raise a word; whether the word counts is not decided here.
    scene.DragOver({3});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"D"}));
}

TEST_F(LetterWheelTest, ReleaseFarOutsideTheWheelStillEndsTheSelection) {
    scene.Setup("ABCD");
    scene.engine->PointerDown(0, scene.ScreenOf(0));
    scene.engine->PointerMove(0, scene.ScreenOf(1));
    // The release lands far from where the press began, yet it must reach the wheel, or the
    // selection would stay open.
    scene.engine->PointerUp(0, {5, 5});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"AB"}));
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
}

TEST_F(LetterWheelTest, HitRadiusIncludesItsEdge) {
    scene.Setup("ABCD");
    const Vec2 top = scene.LocalOf(0);
    // Unit vector from the letter towards the centre; scaling by -1 / length both normalises and
    // reverses.
    const Vec2 inward = top * (-1.f / top.Length());
    struct Case {
        float distance;
        bool picked;
    };
    // The case exactly on the threshold separates "at most" from "less than"; the half-unit cases
    // on either side show that the limit lies there.
    for (const Case c :
         {Case{0, true}, Case{WheelScene::kThreshold - 0.5f, true},
          Case{WheelScene::kThreshold, true}, Case{WheelScene::kThreshold + 0.5f, false}}) {
        // The record grows with every drag, so a word from the case before would pass for a pick.
        scene.selectedWords.clear();
        // A drag with one point presses and releases on the spot, so only the press radius is at
        // work.
        scene.Drag({scene.Screen(top + inward * c.distance)});
        EXPECT_EQ(!scene.selectedWords.empty(), c.picked) << "distance " << c.distance;
    }
}

TEST_F(LetterWheelTest, LettersWithinReachOfOneMoveJoinInLetterOrder) {
    scene.Setup("ABCD");
    // The shuffled places do not matter, because all four letters are equally far away; the word
    // has to follow the letter order.
    scene.wheel->selectThreshold = 250;  // every letter is 200 from the centre
    scene.Drag({scene.Screen({0, 0})});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"ABCD"}));
}

TEST_F(LetterWheelTest, AFastMoveCanSkipALetter) {
    scene.Setup("ABCD");
    // From letter 0 straight to the letter opposite: only the pointer's positions count.
    const auto letters = scene.wheel->LetterUIs();
    // The shuffle decides which letter ends up opposite, so it is looked up by position: its
    // coordinates are those of letter 0 negated.
    const std::size_t opposite =
        static_cast<std::size_t>(std::find_if(letters.begin(), letters.end(),
                                              [&](LetterUI* l) {
                                                  return Near(l->RectT()->AnchoredPosition(),
                                                              scene.LocalOf(0) * -1.f, 0.01f);
                                              }) -
                                 letters.begin());
    // find_if returns the end when nothing matches, which would make the index equal to the size
    // and the next access invalid.
    ASSERT_LT(opposite, letters.size());
    scene.DragOver({0, opposite});
    ASSERT_EQ(scene.selectedWords.size(), 1u);
    EXPECT_EQ(scene.selectedWords[0].size(), 2u);
}

// The game's own wheel values: a straight drag across a full wheel from one letter to the
// next-but-one passes the letter between at about 53 units, inside the press radius; only
// the smaller pass-through radius keeps it out (AGREEMENT came out AGREEEMNT).
TEST_F(LetterWheelTest, AStraightDragToTheNextButOneLetterSkipsTheOneBetween) {
    const Lexora::WheelSettings game;
    // Replaces the scene's own radii with the default settings, because the test depends on how
    // those two values relate to each other.
    scene.wheel->Configure(game);
    scene.wheel->lineFollowsFinger = false;
    scene.Setup("AGREEMENT");
    for (std::size_t from = 0; from < 9; ++from) {
        scene.selectedWords.clear();
        // Wraps round the nine indices: 7 leads to 0 and 8 leads to 1.
        const std::size_t to = (from + 2) % 9;
        std::vector<Vec2> points;
        // Only pointer positions are tested for hits, so the straight path is fed in as 41 points,
        // each a fortieth of the distance after the last. A single jump would never come near a
        // letter in between.
        for (int step = 0; step <= 40; ++step)
            points.push_back(scene.Screen(
                scene.LocalOf(from) + (scene.LocalOf(to) - scene.LocalOf(from)) * (step / 40.f)));
        scene.Drag(points);
        ASSERT_EQ(scene.selectedWords.size(), 1u);
        // Two letters means the start and the end; a third would be one picked up on the way.
        EXPECT_EQ(scene.selectedWords[0].size(), 2u) << "from letter " << from;
    }
}

TEST_F(LetterWheelTest, ThePressTakesTheWiderRadiusAndTheDragTheNarrowerOne) {
    scene.Setup("ABCD");
    // Narrows only the reach of a moving pointer; the press keeps its own, wider radius.
    scene.wheel->passThroughRadius = 30;
    const Vec2 top = scene.LocalOf(0);
    const Vec2 inward = top * (-1.f / top.Length());
    // A press 50 from a letter picks it; a drag passing 50 from the next one does not, 25 does.
    scene.Drag({scene.Screen(top + inward * 50)});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"A"}));
    const Vec2 next = scene.LocalOf(1);
    const Vec2 nextInward = next * (-1.f / next.Length());
    for (const float distance : {50.f, 25.f}) {
        scene.selectedWords.clear();
        // The press is right on letter 0, so "A" is certain; only the move to the second point
        // decides whether another letter joins.
        scene.Drag({scene.ScreenOf(0), scene.Screen(next + nextInward * distance)});
        EXPECT_EQ(scene.selectedWords[0].size(), distance < 30 ? 2u : 1u) << distance;
    }
}

TEST_F(LetterWheelTest, SelectedLettersLightUpUntilRelease) {
    scene.Setup("ABCD");
    scene.engine->PointerDown(0, scene.ScreenOf(1));
    // Keeps the letter itself, so that after the release the same object is seen going back to
    // black.
    LetterUI* picked = scene.Letter(1);
    EXPECT_EQ(TextColor(picked), Color::White());
    EXPECT_TRUE(picked->IndicatorShown());
    EXPECT_FALSE(scene.Letter(0)->IndicatorShown());
    scene.engine->PointerUp(0, scene.ScreenOf(1));
    EXPECT_EQ(TextColor(picked), Color::Black());
    EXPECT_FALSE(picked->IndicatorShown());
}

TEST_F(LetterWheelTest, EachSelectedLetterSparklesAtItsIndicatorAndClicks) {
    scene.Setup("ABCD");
    scene.engine.Frames(1);
    // Forgets clips played so far, leaving only those of this press and move.
    scene.playedClips.clear();
    scene.engine->PointerDown(0, scene.ScreenOf(2));
    // Each pick emits 10 particles. No frame runs before the second pick, so none expire and the
    // count reaches 20.
    EXPECT_EQ(scene.sparkles->ParticleCount(), 10);
    const auto at = scene.overlayDrawn->Position();
    const auto indicator = scene.Letter(2)->IndicatorWorldPosition();
    // Rules out a false match: if the indicator stood at the wheel's centre, the comparison below
    // could pass without the sparkles having been moved to the letter.
    EXPECT_FALSE(Near(indicator.XY(), scene.Screen({0, 0})));
    EXPECT_TRUE(Near(at.XY(), indicator.XY()));
    scene.engine->PointerMove(0, scene.ScreenOf(3));
    EXPECT_EQ(scene.sparkles->ParticleCount(), 20);
    scene.engine->PointerUp(0, scene.ScreenOf(3));
    // Two letters, two clicks; the release plays nothing.
    EXPECT_EQ(scene.playedClips, (std::vector<std::string>{"button", "button"}));
}

TEST_F(LetterWheelTest, NoEventsWithoutListeners) {
    scene.Setup("ABCD");
    scene.wordConnection.Disconnect();
    scene.updateConnection.Disconnect();
    // Raising an event with nobody connected must not stop the release from clearing the
    // selection.
    scene.DragOver({0, 1});
    EXPECT_TRUE(scene.selectedWords.empty());
    EXPECT_TRUE(scene.updates.empty());
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
}

// ---------------------------------------------------------------- the line

TEST_F(LetterWheelTest, LineJoinsTheSelectedLettersAndEmptiesOnRelease) {
    scene.Setup("ABCD");
    scene.engine->PointerDown(0, scene.ScreenOf(3));
    scene.engine->PointerMove(0, scene.ScreenOf(1));
    // The points are in the wheel's own coordinates and follow the order of selection, 3 before 1.
    EXPECT_EQ(scene.line->LinePoints(), (std::vector<Vec2>{scene.LocalOf(3), scene.LocalOf(1)}));
    // Without lineFollowsFinger the pointer adds no point.
    scene.engine->PointerMove(0, scene.Screen({0, 0}));
    EXPECT_EQ(scene.line->LinePoints().size(), 2u);
    scene.engine->PointerUp(0, scene.Screen({0, 0}));
    EXPECT_TRUE(scene.line->LinePoints().empty());
    // Emptying the points is not enough: the mesh has to be rebuilt too, or the old line would
    // still be drawn.
    EXPECT_TRUE(scene.line->GetMeshes().front().vertices.empty());
}

TEST_F(LetterWheelTest, LineFollowsTheFingerOnlyOnceItLeavesTheLastLetter) {
    scene.wheel->lineFollowsFinger = true;
    scene.Setup("ABCD");
    const Vec2 last = scene.LocalOf(0);
    const Vec2 inward = last * (-1.f / last.Length());
    scene.engine->PointerDown(0, scene.ScreenOf(0));
    // One point, the letter; the finger still rests on it and adds none.
    EXPECT_EQ(scene.line->LinePoints().size(), 1u);

    // One unit inside the radius counts as still on the letter. Without this rule a short stub
    // would flicker around it.
    scene.engine->PointerMove(0, scene.Screen(last + inward * (WheelScene::kThreshold - 1)));
    EXPECT_EQ(scene.line->LinePoints().size(), 1u);
    const Vec2 away = last + inward * (WheelScene::kThreshold + 20);
    scene.engine->PointerMove(0, scene.Screen(away));
    ASSERT_EQ(scene.line->LinePoints().size(), 2u);
    // The pointer arrives in screen coordinates, so a match here shows that it was converted to
    // the wheel's own.
    EXPECT_TRUE(Near(scene.line->LinePoints()[1], away));
    scene.engine->PointerUp(0, scene.Screen(away));

    // With nothing selected the pointer draws no line.
    scene.engine->PointerDown(0, scene.Screen({0, 0}));
    EXPECT_TRUE(scene.line->LinePoints().empty());
    scene.engine->PointerUp(0, scene.Screen({0, 0}));
}

// ---------------------------------------------------------------- typing

TEST_F(LetterWheelTest, TypingSelectsLettersAndEnterSubmits) {
    scene.Setup("TEAM");
    scene.Type(U"mat");
    // Lower-case input matches the upper-case letters, and the word is built from the letters on
    // the wheel.
    EXPECT_EQ(scene.wheel->GetSelectedWord(), "MAT");
    EXPECT_EQ(scene.updates, (std::vector<std::string>{"M", "MA", "MAT"}));
    // In TEAM, m, a and t are letters 3, 2 and 0, so typing draws the same line a drag would.
    EXPECT_EQ(scene.line->LinePoints(),
              (std::vector<Vec2>{scene.LocalOf(3), scene.LocalOf(2), scene.LocalOf(0)}));
    scene.Press(Key::Enter);
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"MAT"}));
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
}

TEST_F(LetterWheelTest, TypingTakesTheNextUnselectedLetterOfThatCharacter) {
    scene.Setup("ABAA");
    scene.Type(U"A");
    scene.Type(U"a");
    // The first A takes letter 0; the second passes over that one and the B and takes letter 2.
    EXPECT_EQ(scene.wheel->SelectedLetterUIs(),
              (std::vector<LetterUI*>{scene.Letter(0), scene.Letter(2)}));
    // One A is left for two key presses: the first takes letter 3, the second finds nothing and
    // changes nothing.
    scene.Type(U"aa");
    EXPECT_EQ(scene.wheel->GetSelectedWord(), "AAA");
}

TEST_F(LetterWheelTest, KeysThatSelectNothingAreLeftToOthers) {
    scene.Setup("AB");
    using Lexora::Platform::KeyEvent;
    // The return value says whether the wheel used the key. No letter matches z, and Enter and
    // Escape have no selection to act on yet.
    EXPECT_FALSE(scene.wheel->OnKey({Key::Character, U'z'}));
    EXPECT_FALSE(scene.wheel->OnKey({Key::Enter, 0}));
    EXPECT_FALSE(scene.wheel->OnKey({Key::Escape, 0}));
    EXPECT_TRUE(scene.wheel->OnKey({Key::Character, U'b'}));
    // The only B is already selected, so the same key is now refused.
    EXPECT_FALSE(scene.wheel->OnKey({Key::Character, U'b'}));
    // Escape is used this time because there is a selection to drop.
    EXPECT_TRUE(scene.wheel->OnKey({Key::Escape, 0}));
}

TEST_F(LetterWheelTest, EscapeDropsTheSelectionWithoutAWord) {
    scene.Setup("ABCD");
    scene.Type(U"cab");
    scene.Press(Key::Escape);
    EXPECT_TRUE(scene.selectedWords.empty());
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
    EXPECT_TRUE(scene.line->LinePoints().empty());
    EXPECT_EQ(scene.wheel->GetState(), State::Idle);
    // A shuffle works again afterwards.
    scene.wheel->Scramble();
    // Scramble does nothing during a selection, so a running shuffle proves that Escape really
    // ended it.
    EXPECT_TRUE(scene.wheel->IsAnimatingLetters());
}

TEST_F(LetterWheelTest, TypedAndDraggedLettersMakeOneSelection) {
    scene.Setup("ABCD");
    scene.Type(U"d");
    // The press carries on the typed selection instead of starting a new one. Letter 3 is the D
    // already typed, so passing over it adds nothing: D, A, B.
    scene.DragOver({0, 3, 1});
    EXPECT_EQ(scene.selectedWords, (std::vector<std::string>{"DAB"}));
}

// ---------------------------------------------------------------- a new level, a dropped selection

// A letter typed (or a drag held) after the last word of a level, when the next level starts:
// the new letters must be placed, nothing selected, the line empty and the shuffle working.
TEST(LetterWheelNewLevel, StartsIdleWhateverTheOldLevelWasDoing) {
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "dragging");
        // Built anew for each pass, so the typed selection cannot leak into the dragging case.
        WheelScene scene;
        scene.Setup("ABCD");
        if (typed) {
            scene.Type(U"ab");
        } else {
            // The finger stays down across the next Setup; its release comes only after the new
            // level has started.
            scene.engine->PointerDown(0, scene.ScreenOf(0));
            scene.engine->PointerMove(0, scene.ScreenOf(1));
        }
        ASSERT_EQ(scene.wheel->GetState(), State::Selecting);
        // Drops the updates of the old level, so that the one checked below can only come from
        // Setup.
        scene.updates.clear();
        scene.Setup("VWXYZ");
        EXPECT_EQ(scene.wheel->GetState(), State::Idle);
        EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
        EXPECT_TRUE(scene.line->LinePoints().empty());
        EXPECT_EQ(scene.updates, (std::vector<std::string>{""}));  // the banner empties
        const auto positions = scene.wheel->GetLetterPositions(5);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_GE(PositionIndex(scene.LocalOf(i), positions), 0) << i;
        // The old drag ends with the old level: its moves and release select nothing new.
        scene.engine->PointerMove(0, scene.ScreenOf(2));
        // Moves and release go to letter 2 of the new level, which a drag still considered active
        // would select.
        scene.engine->PointerUp(0, scene.ScreenOf(2));
        EXPECT_TRUE(scene.selectedWords.empty());
        scene.wheel->Scramble();
        EXPECT_TRUE(scene.wheel->IsAnimatingLetters());
    }
}

TEST_F(LetterWheelTest, ASelectionDroppedWithoutAWordEmptiesTheBanner) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the scene is
        // passed in.
        void (*drop)(WheelScene&);
    };
    const Case cases[] = {
        {"escape", [](WheelScene& s) { s.Press(Key::Escape); }},
        {"hidden mid-drag",
         [](WheelScene& s) {
             s.engine->PointerDown(0, s.ScreenOf(0));
             s.engine->PointerMove(0, s.ScreenOf(1));
             // The finger is still down when the wheel disappears, so the selection has to be
             // dropped without a release.
             s.wheelElement->SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene, since one of them leaves the wheel hidden and the finger
        // down.
        WheelScene own;
        own.Setup("ABCD");
        own.Type(U"c");
        c.drop(own);
        // The typed C has already recorded an update, so the list is not empty, and its last entry
        // must be the one that clears the banner.
        EXPECT_EQ(own.updates.back(), "") << c.name;
        EXPECT_TRUE(own.selectedWords.empty()) << c.name;
    }
    // A word raised, or a release with nothing selected, leaves the banner to its verdict.
    scene.Setup("ABCD");
    scene.DragOver({0, 1});
    scene.Drag({scene.Screen({0, 0}), scene.Screen({10, 0})});
    // A trailing empty string here would mean that a release had wiped the banner.
    EXPECT_EQ(scene.updates, (std::vector<std::string>{"A", "AB"}));
}

TEST_F(LetterWheelTest, TypingIsIgnoredOnceEveryWordOfTheLevelIsFound) {
    Lexora::LevelData level(
        R"({"id":"t","type":1,"letters":"ABCD","words":[{"word":"AB"},{"word":"CAB"}]})");
    // The record is shared with the wheel, so the test can change the found words after Setup and
    // the wheel sees it.
    auto record = std::make_shared<Lexora::LevelSaveData>(level);
    record->foundWords = {"AB", "CAB"};
    scene.wheel->Setup({&scene.pack, nullptr, &level, record});
    // Refusing the key, not just ignoring it, leaves it free for others.
    EXPECT_FALSE(scene.wheel->OnKey({Key::Character, U'a'}));
    EXPECT_TRUE(scene.wheel->SelectedLetterUIs().empty());
    // Changed without another Setup: the next key is accepted only if the wheel looks at the
    // record on each key press and does not remember the earlier answer.
    record->foundWords = {"AB"};  // a level still being played
    EXPECT_TRUE(scene.wheel->OnKey({Key::Character, U'a'}));
}

}  // namespace
