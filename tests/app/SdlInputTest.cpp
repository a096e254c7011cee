// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "BackendFixtures.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlInput.h"
#include "support/TestEngine.h"

namespace Lexora::Platform::Sdl {
namespace {

using Testing::InputRecorder;

// A window of 100 x 200 points drawing 200 x 400 pixels (a dense display).
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() : engine_(EngineConfig{.screenSize = {200, 400}}), input_(*engine_) {
        // Two pixels per point on both axes, so a mix-up of points and pixels shows in the
        // expected positions.
        input_.SetViewport({100, 200}, {200, 400});
        recorder_ = Testing::AddScreenRecorder(engine_->Canvas());
        // The new recorder gets one frame before the first event is sent.
        engine_.Frames(1);
    }
    // The event is zeroed first, so every field not set here is 0. The default which of 0 stands
    // for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                 Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Carries no button state. Whether a motion counts as a drag or as hover depends on the press
    // that input_ has handled before it.
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from its top-left corner, so x and y
    // run from 0 to 1 and are not points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds; the zeroed event supplies the
        // terminator even when the text is cut.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        return e;
    }

    // The order of these members matters: input_ is built from *engine_, so engine_ must be
    // declared first. It is then also destroyed after input_.
    Testing::TestEngine engine_;
    SdlInput input_;
    InputRecorder* recorder_ = nullptr;
};

TEST_F(SdlInputTest, TheWheelScrollsWhatLiesUnderTheMouse) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = 10;
    e.wheel.mouseY = 20;
    e.wheel.preciseY = -1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_TRUE(input_.Handle(e));
    ASSERT_EQ(recorder_->scrolls.size(), 1u);
    // The same conversion as for pointers: 10 * 2 + 1 = 21 across, and 400 - (20 * 2 + 1) = 359
    // upwards.
    EXPECT_EQ(recorder_->scrolls[0].position, (Vec2{21, 359}));
    // A flipped wheel reports the opposite sign, so -1.5 arrives as 1.5.
    EXPECT_FLOAT_EQ(recorder_->scrolls[0].delta.y, 1.5f);
}

TEST_F(SdlInputTest, MouseBecomesPointerZeroInPixelsWithYUp) {
    EXPECT_TRUE(input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_TRUE(input_.Handle(Motion(30, 150)));
    EXPECT_TRUE(input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 30, 150)));
    ASSERT_EQ(recorder_->pointer.size(), 4u);  // down, drag, up, click
    EXPECT_EQ(recorder_->pointer[0].kind, "down");
    EXPECT_EQ(recorder_->pointer[0].pointerId, SdlInput::kMousePointer);
    // Point (10, 20) of 100 x 200 points: the centre of pixel (21, 41) from the top-left.
    EXPECT_EQ(recorder_->pointer[0].position, (Vec2{21, 400 - 41}));
    EXPECT_EQ(recorder_->pointer[1].kind, "drag");
    // 30 * 2 + 1 = 61, and 150 * 2 + 1 = 301 from the top, which is 99 from the bottom.
    EXPECT_EQ(recorder_->pointer[1].position, (Vec2{61, 400 - 301}));
    EXPECT_EQ(recorder_->pointer[2].kind, "up");
    EXPECT_EQ(recorder_->pointer[3].kind, "click");
}

TEST_F(SdlInputTest, IgnoresHoverOtherButtonsAndSdlsMouseCopiesOfTouches) {
    EXPECT_FALSE(input_.Handle(Motion(10, 10)));
    EXPECT_FALSE(input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
    // SDL can also report a touch as a mouse event with this id. Accepting it would count one
    // touch twice, since the finger event arrives as well.
    EXPECT_FALSE(input_.Handle(
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    // Neither press above was accepted, so this release has nothing to end and is ignored too.
    EXPECT_FALSE(input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 10)));
    EXPECT_TRUE(recorder_->pointer.empty());
}

TEST_F(SdlInputTest, FingersGetTheirOwnPointersAndFreeIdsAreReused) {
    input_.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    input_.Handle(Finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f));
    // Finger 77 held pointer 1 and finger 91 keeps pointer 2, so the next finger down can take 1
    // again.
    input_.Handle(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    input_.Handle(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
    // A lower bound, with back() used below, because lifting a finger may add a click after the
    // up.
    ASSERT_GE(recorder_->pointer.size(), 4u);
    EXPECT_EQ(recorder_->pointer[0].pointerId, 1);
    // 0.25 * 200 = 50, and 0.75 * 400 = 300 from the top is 100 from the bottom. Fractions are
    // scaled directly, without the one-pixel offset seen for the mouse.
    EXPECT_EQ(recorder_->pointer[0].position, (Vec2{50, 100}));
    EXPECT_EQ(recorder_->pointer[1].pointerId, 2);
    EXPECT_EQ(recorder_->pointer.back().kind, "down");
    EXPECT_EQ(recorder_->pointer.back().pointerId, 1) << "the lifted finger's id is free again";
    EXPECT_FALSE(input_.Handle(Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f))) << "an unknown finger";
}

TEST_F(SdlInputTest, KeysAndTypedText) {
    EXPECT_TRUE(input_.Handle(Text("aZ\xC3\xA9\xFF\xC3")));  // "aZé", a stray byte, a cut one
    EXPECT_TRUE(input_.Handle(KeyDown(SDLK_RETURN)));
    EXPECT_TRUE(input_.Handle(KeyDown(SDLK_ESCAPE)));
    EXPECT_TRUE(input_.Handle(KeyDown(SDLK_AC_BACK)));
    EXPECT_TRUE(input_.Handle(KeyDown(SDLK_BACKSPACE)));
    EXPECT_FALSE(input_.Handle(KeyDown(SDLK_a))) << "letters arrive once, as text";
    // Three characters from the text and four special keys; the two malformed bytes and the letter
    // key add no entry.
    ASSERT_EQ(recorder_->keys.size(), 7u);
    EXPECT_EQ(recorder_->keys[0].key, Key::Character);
    EXPECT_EQ(recorder_->keys[0].character, U'a');
    EXPECT_EQ(recorder_->keys[1].character, U'Z');
    EXPECT_EQ(recorder_->keys[2].character, U'\u00E9');
    EXPECT_EQ(recorder_->keys[3].key, Key::Enter);
    EXPECT_EQ(recorder_->keys[4].key, Key::Escape);
    // The system back key arrives as Escape too, so this entry matches the one before it.
    EXPECT_EQ(recorder_->keys[5].key, Key::Escape);
    EXPECT_EQ(recorder_->keys[6].key, Key::Backspace);
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
