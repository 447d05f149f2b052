/*
 * Checks the life of single tweens: when they start, how they end and which callbacks run on the
 * way. The fixture's Runtime supplies the frames, and Watched hooks a tween's four events to a
 * shared journal that the tests compare with the expected order. Tweens are reached by handle, by
 * target object or by id. Later tests cover unscaled and fixed time, callbacks that kill or throw,
 * coroutines that wait for a tween, and the choice of direction in rotations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class TweenTest : public ::testing::Test {
protected:
    TweenCallback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // The journal without the per-frame update lines.
    std::vector<std::string> Noted() const {
        std::vector<std::string> events;
        for (const auto& e : journal)
            if (e != "update") events.push_back(e);
        return events;
    }
    // Returns the tween, so that a test can go on to chain its own ease, delay or id.
    Tweener Watched(Tweener tween) {
        return tween.OnStart(Note("start"))
            .OnUpdate(Note("update"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }

    Runtime runtime;
    TweenManager tweens;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, ValueTweenFollowsItsEaseAndEndsExactlyOnItsValue) {
    float value = 0.0f;
    DOVirtual::Float(0.1f, 0.7f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    runtime.Run(0.5f, 0.05f);
    // Half-way on a linear ease: 0.1 + 0.5 * (0.7 - 0.1) = 0.4.
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    runtime.Run(0.6f, 0.05f);
    // Compared exactly, because the last update must land on the end value even though adding 0.6
    // to 0.1 in floats may round to a neighbour.
    EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenTest, StartFiresOnTheFirstUpdateAfterTheDelayNeverWhenCreated) {
    struct Case {
        float delay;
        int startFrame;  // frames of 0.1 s
    };
    // The start falls on the first frame whose time reaches the delay: 0.25 s is passed in frame 3
    // at 0.3 s, and 0.95 s in frame 10 at 1.0 s. With no delay it is the first frame, still not
    // the moment of creation.
    for (const Case c : {Case{0.0f, 1}, Case{0.25f, 3}, Case{0.95f, 10}}) {
        SCOPED_TRACE(c.delay);
        journal.clear();
        Transform& box = GameObject::Create("box").transform();
        Watched(DOLocalMove(box, Vector3(1, 0, 0), 0.5f)).SetDelay(c.delay);
        EXPECT_TRUE(journal.empty());
        int frame = 0;
        // The limit of 20 frames turns a start that never comes into a failed check instead of an
        // endless loop.
        while (journal.empty() && frame < 20) {
            runtime.Step(0.1f);
            ++frame;
        }
        EXPECT_EQ(frame, c.startFrame);
        runtime.Run(1.0f, 0.1f);
        EXPECT_EQ(Noted(), (Events{"start", "complete", "kill"}));
        EXPECT_EQ(box.localPosition().x, 1.0f);
    }
}

TEST_F(TweenTest, TweenCreatedInsideACallbackFirstMovesOnTheNextFrame) {
    Tweener inner;
    // The delayed call fires inside the first step. The new tween joins while the manager is at
    // work and must not be updated in that same step.
    DOVirtual::DelayedCall(0.1f, [&] { inner = Watched(DOVirtual::Float(0, 1, 1, nullptr)); });
    runtime.Step(0.1f);
    ASSERT_TRUE(inner.IsActive());
    EXPECT_TRUE(journal.empty());
    runtime.Step(0.1f);
    EXPECT_EQ(Noted(), (Events{"start"}));
}

// Four ways to stop a tween are crossed with three ways to find it, and the outcome must depend on
// the first alone. A kill leaves the value where it is unless told to complete. A completion
// always moves to the end, and its flag decides only whether "complete" is reported. "kill" is
// reported in all four.
TEST_F(TweenTest, KillAndCompleteByHandleTargetOrId) {
    struct Case {
        const char* name;
        bool complete;    // Complete rather than Kill
        bool withFlag;    // Kill(complete) or Complete(withCallbacks)
        float expectedX;  // where the move stops
        Events events;
    };
    const Case cases[] = {
        {"kill", false, false, 5.0f, {"start", "kill"}},
        {"kill completing", false, true, 10.0f, {"start", "complete", "kill"}},
        {"complete quietly", true, false, 10.0f, {"start", "kill"}},
        {"complete with callbacks", true, true, 10.0f, {"start", "complete", "kill"}},
    };
    enum class By { Handle, Target, Id };
    for (const Case& c : cases) {
        for (By by : {By::Handle, By::Target, By::Id}) {
            SCOPED_TRACE(std::string(c.name) + " by " + std::to_string(static_cast<int>(by)));
            journal.clear();
            Transform& box = GameObject::Create("box").transform();
            Transform& other = GameObject::Create("other").transform();
            const Tweener move = Watched(DOLocalMove(box, Vector3(10, 0, 0), 1.0f))
                                     .SetEase(Ease::Linear)
                                     .SetId("move");
            // A bystander with its own target and a number for an id, to show that a stop reaches
            // no further than it should.
            DOLocalMove(other, Vector3(10, 0, 0), 1.0f).SetId(7);
            runtime.Run(0.5f, 0.05f);

            // The calls on a handle give no count to check, so the value expected from the other
            // two is preset.
            int touched = 1;
            if (by == By::Handle)
                c.complete ? move.Complete(c.withFlag) : move.Kill(c.withFlag);
            else if (by == By::Target)
                touched = c.complete ? Tweens::Complete(box, c.withFlag) : DOKill(box, c.withFlag);
            else
                touched = c.complete ? Tweens::Complete("move", c.withFlag)
                                     : Tweens::Kill("move", c.withFlag);
            EXPECT_EQ(touched, 1);
            // One more frame shows that a stopped tween stays put: left running, it would carry a
            // killed box from 5 to 7.
            runtime.Step(0.2f);

            EXPECT_NEAR(box.localPosition().x, c.expectedX, 1e-4f);
            EXPECT_EQ(Noted(), c.events);
            EXPECT_FALSE(move.IsActive());
            EXPECT_FALSE(Tweens::IsTweening(box));
            EXPECT_TRUE(Tweens::IsTweening(other)) << "other tweens are left alone";
            EXPECT_TRUE(Tweens::IsTweening(7));
            // Removes the bystander, so that the next round finds a single tween with id 7.
            Tweens::KillAll();
        }
    }
}

// The delay has not passed and no frame has run, yet completing still reports the start first.
// Listeners can count on the pair in that order.
TEST_F(TweenTest, CompletingBeforeTheFirstUpdateRunsStartThenComplete) {
    Transform& box = GameObject::Create("box").transform();
    box.SetLocalPosition(Vector3(3, 0, 0));
    Watched(DOLocalMove(box, Vector3(10, 0, 0), 1.0f)).SetDelay(0.5f);
    EXPECT_EQ(DOKill(box, true), 1);
    EXPECT_EQ(Noted(), (Events{"start", "complete", "kill"}));
    EXPECT_EQ(box.localPosition().x, 10.0f);
}

// Losing the target ends a tween without "complete" or "kill", since those callbacks could touch
// the destroyed object. The handle may still be used afterwards; completing through it does
// nothing.
TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
    GameObject& box = GameObject::Create("box");
    const Tweener move = Watched(DOLocalMove(box.transform(), Vector3(10, 0, 0), 1.0f));
    runtime.Step(0.1f);
    Object::Destroy(&box);
    runtime.Step(0.1f);  // destroyed at the end of this frame
    runtime.Step(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Noted(), (Events{"start"}));
    move.Complete(true);
    EXPECT_EQ(Noted(), (Events{"start"}));
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTimeStands) {
    Time::SetTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    bool realCall = false;
    bool gameCall = false;
    DOVirtual::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // The flag makes this tween ignore the time scale.
    DOVirtual::Float(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    // Delayed calls ignore the time scale unless told otherwise, as the false in the call below
    // does.
    DOVirtual::DelayedCall(0.5f, [&] { realCall = true; });
    DOVirtual::DelayedCall(
        0.5f, [&] { gameCall = true; }, false);
    runtime.Run(0.6f, 0.1f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);

    // Kills and completions work while time stands, too.
    EXPECT_EQ(Tweens::KillAll(true), 3);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_TRUE(gameCall);
}

// With a length of 1 s and a linear ease, five steps of 0.02 s bring the value to 0.1.
TEST_F(TweenTest, FixedTweensMoveWithThePhysicsStep) {
    float value = 0.0f;
    DOVirtual::Float(0, 1, 1, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    runtime.Step(0.1f);  // five fixed steps of 0.02 s
    EXPECT_NEAR(value, 0.1f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndFailuresStayWithTheirTween) {
    LogCapture capture;
    Tweener self;
    // The lambda refers to self, which is assigned only after the chain has returned. That works
    // because a new tween is not updated before the next step.
    self = Watched(DOVirtual::Float(0, 1, 1, nullptr)).OnUpdate([&] { self.Kill(true); });
    float survivor = 0.0f;
    // Created before the survivor, so an exception that broke out of the update loop would keep
    // the survivor from moving.
    Tweens::To<float>([] { return 0.0f; },
                      [](const float&) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    DOVirtual::Float(0, 1, 1, [&](float v) { survivor = v; });
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // The tween is killed from within its own update, and completion and kill are still reported
    // once each, not again in the second step.
    EXPECT_EQ(Noted(), (Events{"start", "complete", "kill"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad setter"));
    EXPECT_GT(survivor, 0.0f);
}

TEST_F(TweenTest, RoutineWaitsForATweenToComplete) {
    struct Waiter : Component {
        bool done = false;
        Routine Wait(Tweener tween) {
            // Control returns to the runtime here until the tween has completed.
            co_await tween.WaitForCompletion();
            done = true;
        }
    };
    Waiter& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
    waiter.StartCoroutine(waiter.Wait(DOVirtual::Float(0, 1, 0.3f, nullptr)));
    for (int frame = 0; frame < 3; ++frame) runtime.Step(0.1f);  // completes in the third
    EXPECT_FALSE(waiter.done);
    // The routine does not resume inside the frame that completes the tween, but in the one after
    // it.
    runtime.Step(0.1f);
    EXPECT_TRUE(waiter.done);
}

// ShortestEulerEnd shifts each angle of the end by whole turns until it lies within half a turn of
// the start. From 350 to 10 the end becomes 370, a turn of +20 instead of -340; from 10 to 350 it
// becomes -10. A target of 720 from 0 shrinks to no turn at all, and an exact half turn from 180
// to 0 is left as it is.
TEST_F(TweenTest, RotationsTakeTheShortWayRound) {
    struct Case {
        Vector3 start;
        Vector3 end;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 180, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 350, 0}, {0, 10, 0}, {0, 370, 0}},
        {{10, 0, 0}, {350, 0, 0}, {-10, 0, 0}},
        {{0, 0, 0}, {0, 0, 720}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 end = ShortestEulerEnd(c.start, c.end);
        EXPECT_NEAR(end.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(end.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(end.z, c.expected.z, 1e-4f);
    }

    // The reward turn: from (0, -180, 0) to none.
    Transform& prize = GameObject::Create("prize").transform();
    prize.SetLocalEulerAngles(Vector3(0, -180, 0));
    DOLocalRotate(prize, Vector3(0, 0, 0), 0.25f);
    runtime.Run(0.3f, 0.05f);
    // Compared as an angle between rotations, because different Euler angles can describe the same
    // one.
    EXPECT_LT(Quaternion::Angle(prize.localRotation(), Quaternion::identity()), 0.01f);
}

}  // namespace
