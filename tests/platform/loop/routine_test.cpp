/*
 * Exercises coroutines, delayed calls and Invoke by stepping a Runtime by hand. A typical test
 * writes a lambda that returns a Routine, passes it to StartCoroutine on the fixture's host, steps
 * the runtime and then looks at a counter, a flag or the shared log. A routine runs up to its
 * first wait inside StartCoroutine and goes on during later steps, so what has been logged between
 * two calls shows when it resumed.
 */
#include "platform/loop/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Has to exist before host is initialised, because GameObject::Create needs a runtime.
    Runtime runtime;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;

    // Frames of 1/60 s until `done` or the limit; returns the frames run.
    int StepUntil(const bool& done, int limit = 100000) {
        // The flag comes in by reference because the routine sets it during a step. The limit
        // keeps a wait that never ends from hanging the test.
        int frames = 0;
        while (!done && frames < limit) {
            runtime.Step(1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    // A coroutine lambda keeps its captures in the closure, not in the coroutine frame, so the
    // lambda needs a name and must outlive the last resume.
    auto body = [this]() -> Routine {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
    };
    host.StartCoroutine(body());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Case {
        float timeScale;
        bool realtime;
        int expectedFrames;
    };
    // At scale 0.2 a frame adds 1/300 s of game time, so one second takes 300 frames; in real time
    // it still takes 60. The margin of one frame absorbs float rounding.
    for (const Case& c : {Case{1.0f, false, 60}, Case{0.2f, false, 300}, Case{0.2f, true, 60},
                          Case{0.0f, true, 60}}) {
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        auto body = [&]() -> Routine {
            if (c.realtime)
                co_await WaitForSecondsRealtime(1.0f);
            else
                co_await WaitForSeconds(1.0f);
            done = true;
        };
        host.StartCoroutine(body());
        EXPECT_NEAR(StepUntil(done), c.expectedFrames, 1) << c.timeScale << " " << c.realtime;
    }
}

TEST_F(RoutineTest, GameTimeWaitNeverEndsUnderTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    bool done = false;
    auto body = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);
        done = true;
    };
    host.StartCoroutine(body());
    StepUntil(done, 600);
    EXPECT_FALSE(done);
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterEachStepAndFollowTheStepLength) {
    int steps = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++steps;
        }
    };
    host.StartCoroutine(body());
    runtime.Run(1.0f);
    EXPECT_NEAR(steps, 50, 1);
    // The routine is not restarted: its next waits follow the new length, 1 / 0.004 = 250 resumes
    // in a second.
    Time::SetFixedDeltaTime(0.004f);
    steps = 0;
    runtime.Run(1.0f);
    EXPECT_NEAR(steps, 250, 1);
}

TEST_F(RoutineTest, EndOfFrameAndConditionsAndNesting) {
    bool flag = false;
    auto inner = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        log.push_back("inner");
    };
    auto outer = [&]() -> Routine {
        co_await host.StartCoroutine(inner());
        log.push_back("outer");
        co_await WaitForEndOfFrame();
        log.push_back("end");
    };
    host.StartCoroutine(outer());
    runtime.Run(0.1f);
    EXPECT_TRUE(log.empty());
    flag = true;
    // One step has to carry the whole chain: the condition turns true, inner ends, outer resumes,
    // and the end-of-frame wait finishes in that same frame.
    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "end"}));
}

TEST_F(RoutineTest, StopAndDeactivationEndRoutines) {
    int ticks = 0;
    auto counting = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    RoutineHandle a = host.StartCoroutine(counting());
    host.StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    host.StartCoroutine(counting());
    host.gameObject().SetActive(false);
    const int before = ticks;
    runtime.Run(0.1f);
    EXPECT_EQ(ticks, before);
    // An inactive object cannot start routines.
    LogCapture capture;
    EXPECT_FALSE(host.StartCoroutine(counting()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the game object 'host' is inactive"));
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrDestroysItsObject) {
    auto selfStop = [&]() -> Routine {
        // Stopping from inside does not cut the body short; it runs on to the co_await and is not
        // resumed from there.
        host.StopAllCoroutines();
        co_await NextFrame();
        log.push_back("never");
    };
    host.StartCoroutine(selfStop());
    runtime.Run(0.1f);
    EXPECT_TRUE(log.empty());

    GameObject& other = GameObject::Create("other");
    Host& otherHost = other.AddComponent<Host>();
    auto destroyer = [&]() -> Routine {
        co_await NextFrame();
        // The owner is destroyed while its own routine is executing. The body still runs to its
        // end, and log belongs to the fixture, not to the destroyed object.
        Object::DestroyImmediate(&other);
        log.push_back("after destroy");
    };
    otherHost.StartCoroutine(destroyer());
    runtime.Run(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"after destroy"});
}

TEST_F(RoutineTest, DelayedCallsOnGameAndRealTimeCanBeCancelled) {
    int scaled = 0, real = 0, cancelled = 0;
    DelayedCallOptions realTime;
    realTime.unscaled = true;
    DelayedCallOptions tagged;
    tagged.id = "tag";
    Time::SetTimeScale(0.5f);
    runtime.delayedCalls().After(0.5f, [&] { ++scaled; });
    runtime.delayedCalls().After(
        0.5f, [&] { ++real; }, realTime);
    runtime.delayedCalls().After(
        0.2f, [&] { ++cancelled; }, tagged);
    runtime.delayedCalls().CancelById("tag");
    // At scale 0.5 these 0.6 s are 0.3 s of game time, so the real-time call is due and the scaled
    // one is not. The tagged call would have been due after 0.4 s.
    runtime.Run(0.6f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    runtime.Run(0.5f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(RoutineTest, InvokeRepeatsUntilCancelledAndDiesWithItsOwner) {
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.1f, 0.1f);
    // The calls fall at 0.1, 0.2 and so on up to 0.5 s; ending halfway to the sixth keeps rounding
    // from changing the count.
    runtime.Run(0.55f);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(host.IsInvoking());
    // Destroys host along with its object, so the reference must not be used from here on.
    Object::DestroyImmediate(&host.gameObject());
    runtime.Run(0.5f);
    EXPECT_EQ(calls, 5);
}

}  // namespace
