// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Component.h"
#include "platform/Element.h"
#include "platform/Event.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

// Drives component routines and the event handler list with an engine whose frames are stepped by
// hand. Host's coroutines append to its log as they resume, so a test starts one, advances frames
// of a chosen length and compares the log with the progress expected by then. The fixture supplies
// a fresh engine and host for each routine test, while the event test stands alone without an
// engine.
struct Host : Component {
    std::vector<std::string> log;
    bool flag = true;
    inline static int wakesAfterWait = 0;  // outlives the component, unlike its log
    Routine Delayed(double seconds) {
        log.push_back("begin");
        co_await WaitSeconds(seconds);
        ++wakesAfterWait;
        log.push_back("after wait");
    }
    Routine Real(double seconds) {
        co_await WaitRealSeconds(seconds);
        log.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame();
        log.push_back("frame 1");
        co_await EndOfFrame();
        log.push_back("end of frame");
        // The predicate reads flag through this, so a test can end the wait from outside by
        // clearing the field.
        co_await WaitWhile([this] { return flag; });
        log.push_back("flag cleared");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

struct RoutineFixture : ::testing::Test {
    TestEngine engine;
    // Initialized from engine, so it must stay declared after it.
    Host* host = engine->Canvas().CreateChild("host")->AddComponent<Host>();
};

TEST_F(RoutineFixture, RunsAtOnceUpToTheFirstWaitThenResumesAtTheDeadline) {
    host->StartRoutine(host->Delayed(0.5));
    EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
    engine.Frames(29, 1.0 / 60);  // 0.483 s
    EXPECT_EQ(host->log.size(), 1u);
    engine.Frames(1, 1.0 / 60);  // 0.5 s
    EXPECT_EQ(host->log.back(), "after wait");
}

TEST_F(RoutineFixture, GameTimeStopsWithTheTimeScaleButRealTimeDoesNot) {
    engine->Time().SetTimeScale(0);
    host->StartRoutine(host->Delayed(0.1));
    host->StartRoutine(host->Real(0.1));
    // Ten frames cover 0.2 s, past both 0.1 s waits, but at scale 0 game time advances by 10 ×
    // 0.02 × 0 = 0, so Delayed stays at its wait.
    engine.Frames(10, 0.02);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineFixture, FrameWaitsEndOfFrameAndConditions) {
    host->StartRoutine(host->Frames());
    EXPECT_TRUE(host->log.empty());
    // A single frame carries the routine through both waits: it resumes from NextFrame, reaches
    // EndOfFrame, and is resumed again before that same frame finishes.
    engine.Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame 1", "end of frame"}));
    engine.Frames(3);
    EXPECT_EQ(host->log.size(), 2u);
    host->flag = false;
    engine.Frames(1);
    EXPECT_EQ(host->log.back(), "flag cleared");
}

TEST_F(RoutineFixture, EndsWhenStoppedDeactivatedOrDestroyed) {
    const RoutineId stopped = host->StartRoutine(host->Delayed(0.1));
    host->StopRoutine(stopped);
    engine.Frames(10);
    EXPECT_EQ(host->log, std::vector<std::string>{"begin"});

    host->log.clear();
    host->StartRoutine(host->Delayed(0.1));
    // Switching off and on again with no frame between must still end the routine; being active
    // when the deadline comes is not enough.
    host->GetElement()->SetActive(false);
    host->GetElement()->SetActive(true);
    engine.Frames(10);
    EXPECT_EQ(host->log, std::vector<std::string>{"begin"});

    // Other tests in the same process bump this static too, so the count means something only from
    // a fresh zero.
    Host::wakesAfterWait = 0;
    host->StartRoutine(host->Delayed(0.1));
    host->Destroy();
    engine.Frames(10);  // must not resume on a destroyed component
    EXPECT_EQ(Host::wakesAfterWait, 0);
}

TEST_F(RoutineFixture, RefusedOnAnInactiveElementAndErrorsAreLogged) {
    host->GetElement()->SetActive(false);
    EXPECT_EQ(host->StartRoutine(host->Delayed(1)), 0u);
    host->GetElement()->SetActive(true);
    host->StartRoutine(host->Throws());
    // The throw comes after NextFrame, so it happens while the engine resumes the routine, not
    // inside StartRoutine.
    engine.Frames(2);
    EXPECT_TRUE(engine->GetLog().Contains("A routine failed: boom"));
}

TEST(EventList, HandlersMayRemoveThemselvesAndAddOthersWhileRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before Add because the handler captures it by reference and reads the id when
    // raised, after the assignment.
    Event<int>::HandlerId first = 0;
    first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(first);
        // A handler added during a raise waits for the next one: "added 1" is absent, and "added
        // 2" follows "second 2".
        event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2", "added 2"}));
    {
        // The handler is dropped when the Connection leaves this block, so raising 3 logs nothing
        // from it.
        Connection c = event.Connect([&](int) { calls.push_back("scoped"); });
    }
    calls.clear();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 3", "added 3"}));
}

}  // namespace
