// The window draws a frame only when it would show something new.

#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/TextureRegistry.h"
#include "platform/sdl/FramePacer.h"

using namespace Lexora::Platform;

namespace {

DrawList Frame(TextureId texture, float x) {
    DrawList list;
    Mesh& mesh = list.BatchFor(texture);
    mesh.AddQuad(
        mesh.AddVertex({x, 0}, Color::White()), mesh.AddVertex({x + 10, 0}, Color::White()),
        mesh.AddVertex({x + 10, 10}, Color::White()), mesh.AddVertex({x, 10}, Color::White()));
    list.End();
    return list;
}

TEST(FramePacerTest, OnlyAFrameThatShowsSomethingNewIsDrawn) {
    Sdl::FramePacer pacer;
    const TextureId texture = TextureRegistry::Shared().Create(4, 4);
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 0)));   // the first frame
    EXPECT_FALSE(pacer.NeedsDraw(Frame(texture, 0)));  // the same again
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));   // moved
    EXPECT_FALSE(pacer.NeedsDraw(Frame(texture, 1)));
    DrawList clipped = Frame(texture, 1);
    clipped.clips.front() = {true, {0, 0, 5, 5}};
    EXPECT_TRUE(pacer.NeedsDraw(clipped));  // the same triangles, cut differently
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    TextureRegistry::Shared().Touch(texture, {0, 0, 1, 1});  // new pixels under the same quad
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    EXPECT_FALSE(pacer.NeedsDraw(Frame(texture, 1)));
    SDL_WindowEvent exposed{};
    exposed.event = SDL_WINDOWEVENT_EXPOSED;
    pacer.HandleWindowEvent(exposed);  // the window system lost what was shown
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    TextureRegistry::Shared().Release(texture);
}

TEST(FramePacerTest, AHiddenWindowIsKnownUntilItShowsAgain) {
    Sdl::FramePacer pacer;
    SDL_WindowEvent event{};
    event.event = SDL_WINDOWEVENT_MINIMIZED;
    pacer.HandleWindowEvent(event);
    EXPECT_TRUE(pacer.Hidden());
    event.event = SDL_WINDOWEVENT_RESTORED;
    pacer.HandleWindowEvent(event);
    EXPECT_FALSE(pacer.Hidden());
}

}  // namespace
