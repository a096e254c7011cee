// SPDX-License-Identifier: GPL-3.0-or-later
// The window draws a frame only when it would show something new.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/DrawList.h"
#include "platform/TextureRegistry.h"
#include "platform/sdl/FramePacer.h"

using namespace Lexora::Platform;

namespace {

// Feeds a frame pacer hand-made draw lists, window events and a flood of mouse events, and checks
// when it asks for a draw and how long it waits. Frame builds one 10 by 10 white quad at a given
// x, so two calls with the same arguments give equal lists and any difference comes from what a
// test changed. NeedsDraw remembers what it was last given, so the order of the calls matters. The
// textures live in the registry shared by the process, and the timing test brings up SDL's event
// queue for itself.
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
    // Dropping the clip is a change too, because the comparison is with the clipped list just
    // before it.
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    // The draw list stays identical here, so comparing lists alone would miss this change; the
    // texture's state has to count as well.
    TextureRegistry::Shared().Touch(texture, {0, 0, 1, 1});  // new pixels under the same quad
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    EXPECT_FALSE(pacer.NeedsDraw(Frame(texture, 1)));
    SDL_WindowEvent exposed{};
    exposed.event = SDL_WINDOWEVENT_EXPOSED;
    pacer.HandleWindowEvent(exposed);  // the window system lost what was shown
    EXPECT_TRUE(pacer.NeedsDraw(Frame(texture, 1)));
    // The registry outlives the test, so the texture is given back by hand.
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

TEST(FramePacerTest, FramesFollowTheDisplaysRefreshNotTheGamesOrTheInputs) {
    struct Case {
        int game, display, expected;
    };
    // A game rate of 0 leaves the choice to the display, and a display rate of 0 counts as
    // unknown. When both are set the lower wins: 60 on 144 gives 60, 120 on 75 gives 75.
    for (const Case& c : {Case{60, 0, 60}, Case{0, 0, Sdl::FramePacer::kDefaultRefreshRate},
                          Case{60, 144, 60}, Case{0, 144, 144}, Case{120, 75, 75}})
        EXPECT_EQ(Sdl::FramePacer::FrameRate(c.game, c.display), c.expected)
            << c.game << " on " << c.display;
}

// Pointer events a thousand times a second: every one is handled, and frames still come at
// the frame rate, not one per event.
TEST(FramePacerTest, EveryEventIsHandledAndFramesKeepTheirRate) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Sdl::FramePacer pacer;
    std::atomic<bool> sending{true};
    std::atomic<int> sent{0};
    std::thread mouse([&] {
        while (sending) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            // Only a return of 1 means the event was queued. Counting filtered or refused events
            // would break the equality with handled below.
            if (SDL_PushEvent(&motion) == 1) ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    int handled = 0;
    const auto drain = [&] {
        // Empties the queue on each call, but counts mouse motion only, since SDL may queue events
        // of its own.
        for (SDL_Event e; SDL_PollEvent(&e);) handled += e.type == SDL_MOUSEMOTION;
    };
    constexpr int kRate = 50;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        pacer.WaitForNextFrame(kRate, drain, [] { return false; });
        ++frames;
    }
    sending = false;
    mouse.join();
    // Events pushed after the last wait are still queued. Draining after the join, when no more
    // can arrive, makes the two counts comparable.
    drain();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound uses the time really spent: 0.3 s at 50 a second allows 15 + 2 = 17 frames, and a
    // slow machine raises it.
    EXPECT_LE(frames, static_cast<int>(seconds * kRate) + 2) << sent << " events sent";
    EXPECT_GT(sent.load(), frames);
    EXPECT_EQ(handled, sent.load());

    // Asked to stop while waiting, the wait ends at the next event, not at the frame.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto before = std::chrono::steady_clock::now();
    bool stopped = false;
    // At a rate of 1 the frame interval is a whole second, so returning within 900 ms points to
    // the stop condition. The first callback takes the queued event and sets the flag that the
    // second one reads.
    pacer.WaitForNextFrame(
        1, [&] { stopped = SDL_PollEvent(&quit) == 1; }, [&] { return stopped; });
    EXPECT_TRUE(stopped);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
