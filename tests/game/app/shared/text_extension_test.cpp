/*
 * Drives TextExtension::DONumber, which counts a text from one number to another, pulses its scale
 * and then calls back. The tests advance the Runtime in fixed 60 Hz frames and look at the text,
 * scale and callback count between the phases. They also check interruption by a new count, a
 * hidden or null text, a stopped clock and destruction in mid-count.
 */
#include "game/app/shared/text_extension.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TextExtensionTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::TweenManager tweens;
    // Members are initialised in declaration order, so the runtime and the tween manager exist
    // before this object is created.
    engine::Text& text = engine::CreateUIObject("Coins").AddComponent<engine::Text>();
};

TEST_F(TextExtensionTest, CountEndsExactlyOnItsValueThenPulsesAndCallsBack) {
    struct Case {
        float from;
        float to;
        const char* format;
        const char* shown;
    };
    // Includes counting down, a count with equal ends, one decimal and digit grouping. The final
    // text must be exact, with no rounding left over from the last frame.
    const Case cases[] = {
        {0, 1234567, "#0", "1234567"}, {250, 0, "#0", "0"},  {0, 7, "#0", "7"},
        {0.5f, 99.5f, "0.0", "99.5"},  {10, 10, "#0", "10"}, {0, 1500, "#,0", "1,500"},
    };
    for (const Case& c : cases) {
        int done = 0;
        // This overload takes from, to, then the duration. The one without a format, used further
        // down, takes the duration first.
        TextExtension::DONumber(&text, c.from, c.to, 0.3f, c.format, [&done] { ++done; });
        runtime.Run(0.1f, kFrame);
        EXPECT_EQ(done, 0) << c.shown;
        // By now 0.4 s have passed: the 0.3 s count is over and the pulse is running, so the value
        // is final but the callback is still due.
        runtime.Run(0.3f, kFrame);
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(done, 0) << "the pulse comes first";
        runtime.Run(0.4f, kFrame);
        EXPECT_EQ(done, 1) << c.shown;
        EXPECT_EQ(text.transform().localScale(), Vector3::one());
    }
}

TEST_F(TextExtensionTest, ANewCountCompletesTheRunningOneWithoutItsCallback) {
    int firstDone = 0;
    int secondDone = 0;
    TextExtension::DONumber(&text, 0.4f, 0.0f, 100.0f, [&firstDone] { ++firstDone; });
    runtime.Run(0.5f, kFrame);  // counting done, pulsing
    EXPECT_NE(text.transform().localScale(), Vector3::one());
    TextExtension::DONumber(&text, 0.4f, 100.0f, 300.0f, [&secondDone] { ++secondDone; });
    // The second count is started in mid-pulse. It finishes the first one at once, putting the
    // scale back to one, and the first callback is dropped for good.
    EXPECT_EQ(text.transform().localScale(), Vector3::one()) << "the pulse jumped to its end";
    runtime.Run(1.0f, kFrame);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(text.text(), "300");
}

TEST_F(TextExtensionTest, InactiveTextGetsTheValueAtOnceAndNoCallback) {
    int done = 0;
    text.gameObject().SetActive(false);
    // A hidden text is set straight to the end value and its callback never comes, so callers
    // cannot rely on it there.
    TextExtension::DONumber(&text, 0.5f, 3.0f, 42.0f, [&done] { ++done; });
    EXPECT_EQ(text.text(), "42");
    runtime.Run(1.0f, kFrame);
    EXPECT_EQ(done, 0);
    TextExtension::DONumber(nullptr, 0.5f, 3.0f, 42.0f, [&done] { ++done; });
    runtime.Run(1.0f, kFrame);
    EXPECT_EQ(done, 0);
}

TEST_F(TextExtensionTest, CountFollowsGameTimeAndDiesWithItsText) {
    engine::Time::SetTimeScale(0.0f);
    text.SetText("5");
    TextExtension::DONumber(&text, 0.2f, 5.0f, 9.0f, {});
    // A full second passes for a count of 0.2 s, yet a time scale of 0 keeps it at its first
    // value.
    runtime.Run(1.0f, kFrame);
    EXPECT_EQ(text.text(), "5") << "stopped with the game";
    engine::Time::SetTimeScale(1.0f);
    runtime.Run(0.1f, kFrame);
    // The count is registered under the text's instance id, which is how it can be looked up, and
    // later found gone, without holding on to the tween.
    const engine::TweenId count(text.GetInstanceID());
    EXPECT_TRUE(engine::Tweens::IsTweening(count));
    engine::Object::Destroy(&text.gameObject());
    runtime.Run(1.0f, kFrame);  // the count goes with the text, and nothing writes to it
    EXPECT_FALSE(engine::Tweens::IsTweening(count));
}

}  // namespace
