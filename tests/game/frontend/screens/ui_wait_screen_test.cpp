/*
 * Steps a bare runtime by hand and logs the wait screen's start and success callbacks in one
 * string, so both the order and the absence of a call show up. Beginning a new wait or forcing a
 * hide must cancel the pending success.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/frontend/screens/ui_wait_screen.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"

namespace {

class UIWaitScreenTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    UIWaitScreen& wait = engine::GameObject::Create("Wait").AddComponent<UIWaitScreen>();
    std::string calls;

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) runtime.Step(0.1f);
    }
};

TEST_F(UIWaitScreenTest, ASecondWaitReplacesTheFirstAndOnlyItsSuccessRuns) {
    wait._waitForLoading(
        "Loading", 1.0f, [&] { calls += "start1 "; }, [&] { calls += "done1 "; });
    Run(0.5f);
    wait._waitForLoading(
        "Loading", 1.0f, [&] { calls += "start2 "; }, [&] { calls += "done2 "; });
    EXPECT_TRUE(wait.isActive);
    // The first wait would have ended 0.5 s into this run and the second ends after 1 s, so two
    // seconds would expose a success left over from the first.
    Run(2.0f);
    EXPECT_EQ(calls, "start1 start2 done2 ");
    EXPECT_FALSE(wait.isActive);
}

TEST_F(UIWaitScreenTest, AForcedHideRunsNoSuccess) {
    wait._waitForLoading("Loading", 1.0f, {}, [&] { calls += "done "; });
    runtime.Step(0.1f);
    wait._forceHide();
    Run(2.0f);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(wait.isActive);
}

}  // namespace
