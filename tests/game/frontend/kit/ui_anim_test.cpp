/*
 * Plays the entrance, pulse, punch and advert-button animations on a real runtime and checks
 * scale, position and callbacks at chosen moments. The fixture supplies the runtime, the tweens
 * and a helper that makes a UI object with one component at a rest position. Tests start an
 * animation, step frames and read the transform, so the run lengths are picked to fall before or
 * after the end of an animation. The last test checks the pose function by itself with exact
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/frontend/kit/entrance_pose.h"
#include "game/frontend/kit/ui_anim_base.h"
#include "game/frontend/kit/ui_anim_button_event.h"
#include "game/frontend/kit/ui_anim_button_home.h"
#include "game/frontend/kit/ui_anim_button_mode.h"
#include "game/frontend/kit/ui_button_ads.h"
#include "game/frontend/kit/ui_scale_anim_base.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

using engine::Ease;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class UIAnimTest : public ::testing::Test {
protected:
    // The position is set before the component is added, so whatever the component reads from the
    // transform at that point is already the rest position.
    template <class T>
    T& Make(const char* name, Vector2 restPosition) {
        engine::GameObject& object = engine::CreateUIObject(name);
        object.transform().SetLocalPosition(Vector3(restPosition.x, restPosition.y, 0.0f));
        return object.AddComponent<T>();
    }

    engine::Runtime runtime;
    // Declared after the runtime and so destroyed before it.
    engine::TweenManager tweens;
};

// What an entrance did to its rectangle, sampled every frame.
struct EntranceTrace {
    // The limits start reversed, so the first sample replaces both.
    float minScale = 1e9f;
    float maxScale = -1e9f;
    float maxDistanceFromRest = 0.0f;
    float maxOffsetTravelled = 0.0f;  // along the start-to-rest line, as a fraction
};

TEST_F(UIAnimTest, EntrancesOvershootInScaleButNeverInPosition) {
    enum class Kind { Base, ScaleBase, HomeButton };
    struct Case {
        const char* name;
        Kind kind;
        Ease ease;
        // Whether the scale is expected to go outside the span from its start value to 1 in at
        // least one frame.
        bool scaleLeavesItsRange;
    };
    const Case cases[] = {
        {"base, out-back", Kind::Base, Ease::OutBack, true},
        {"base, in-elastic", Kind::Base, Ease::InElastic, true},
        {"home button, out-back", Kind::HomeButton, Ease::OutBack, true},
        {"scale base, out-back", Kind::ScaleBase, Ease::OutBack, false},
        {"scale base, in-elastic", Kind::ScaleBase, Ease::InElastic, false},
    };
    const Vector2 rest(100, 50);
    // The entrance starts at rest plus offset, here (-200, 250), and travels back to (100, 50).
    const Vector2 offset(-300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(0.0f);  // entrances run on real time
        // Each branch hides its component type behind play and transform, so the sampling below is
        // written once. The lambdas refer to the component and to done, and stay usable until the
        // object is destroyed at the end of the pass.
        std::function<void()> play;
        float startScale = 0.0f;
        engine::Transform* transform = nullptr;
        bool done = false;
        if (c.kind == Kind::Base) {
            auto& anim = Make<UIAnimBase>("badge", rest);
            anim.easeIn = c.ease;
            anim.offsetIn = offset;
            play = [&anim, &done] {
                // PreAnimIn puts the object into its start pose and AnimIn moves it from there, so
                // the order matters; the start scale is checked before the first frame.
                anim.PreAnimIn();
                anim.AnimIn([&done] { done = true; });
            };
            transform = &anim.transform();
        } else if (c.kind == Kind::HomeButton) {
            auto& anim = Make<UIAnimButtonHome>("gift", rest);
            anim.easeIn = c.ease;
            anim.offsetIn = offset;
            play = [&anim, &done] {
                anim.PreAnimIn();
                anim.AnimIn([&done] { done = true; });
            };
            transform = &anim.transform();
        } else {
            auto& anim = Make<UIScaleAnimBase>("level", rest);
            anim.easeIn = c.ease;
            anim.offsetIn = offset;
            // This type starts from a scale of its own, while the other two start from 0.
            startScale = anim.startScale;
            play = [&anim, &done] {
                anim.PreAnimIn();
                anim.AnimIn([&done] { done = true; });
            };
            transform = &anim.transform();
        }
        play();
        EXPECT_EQ(transform->localScale().x, startScale);
        EntranceTrace trace;
        // Sixty frames make one second, which is longer than the entrances take, so the samples
        // include the settled end.
        for (int frame = 0; frame < 60; ++frame) {
            runtime.Step(kFrame);
            const float s = transform->localScale().x;
            trace.minScale = std::min(trace.minScale, s);
            trace.maxScale = std::max(trace.maxScale, s);
            const Vector3 p = transform->localPosition();
            const Vector2 fromStart = Vector2(p.x, p.y) - (rest + offset);
            // Projects the movement onto the line from start to rest, giving 0 at the start and 1
            // at rest. Halfway, fromStart is (150, -100); its product with (300, -200) is 65000,
            // and divided by 130000 that is 0.5. A value above 1 would mean the object had passed
            // its rest position.
            trace.maxOffsetTravelled = std::max(
                trace.maxOffsetTravelled, Vector2::Dot(fromStart, -offset) / offset.sqrMagnitude());
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(transform->localScale(), Vector3::one());
        EXPECT_EQ(transform->localPosition(), Vector3(rest.x, rest.y, 0.0f));
        EXPECT_LE(trace.maxOffsetTravelled, 1.0f + 1e-5f) << "never past the rest position";
        // The start scale may lie on either side of 1, so the range is ordered before it is
        // compared.
        const float low = std::min(startScale, 1.0f);
        const float high = std::max(startScale, 1.0f);
        // Comparing with the flag tests both directions: an out-back entrance that fails to
        // overshoot is as much an error as a scale base that does. The margin keeps rounding from
        // counting as leaving the range.
        EXPECT_EQ(trace.minScale < low - 1e-4f || trace.maxScale > high + 1e-4f,
                  c.scaleLeavesItsRange);
        // Done at once, so the object is gone before the next pass makes its own.
        engine::Object::DestroyImmediate(&transform->gameObject());
    }
    // The time scale is shared by the whole process, so it has to go back to 1 for the tests that
    // follow.
    engine::Time::SetTimeScale(1.0f);
}

// Records the order of the completion action and the class hook.
class RecordingAnim : public UIAnimBase {
public:
    // Both the action and the hook add to this one list, so comparing it whole checks their order
    // and that each ran once.
    std::vector<std::string> calls;
    void _OnShowCompleted() override { calls.push_back("hook"); }
};

TEST_F(UIAnimTest, EntranceEndsWithTheActionThenTheHookAndPlaysOnEnable) {
    auto& anim = Make<RecordingAnim>("finish", Vector2(0, 0));
    anim.PreAnimIn();
    anim.AnimIn([&anim] { anim.calls.push_back("action"); });
    runtime.Run(0.6f, kFrame);
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"action", "hook"}));

    // Set before the object is switched off and on, because it is the enabling that looks at it.
    anim.playonEnable = true;
    anim.gameObject().SetActive(false);
    anim.gameObject().SetActive(true);
    // No frame has run since the enabling, so the start pose was applied during SetActive itself.
    EXPECT_EQ(anim.transform().localScale().x, 0.0f) << "starts again from scale 0";
    anim.gameObject().SetActive(false);
    EXPECT_EQ(anim.transform().localScale(), Vector3::one()) << "disabling completes it";

    auto& hidden = Make<UIAnimButtonHome>("gift", Vector2(0, 0));
    hidden.useFade = false;
    hidden.PreAnimIn();
    hidden.AnimIn({});
    // The two runs straddle the end of the entrance: at 0.4 s it is still hidden, and by 0.6 s it
    // has its full scale.
    runtime.Run(0.4f, kFrame);
    EXPECT_EQ(hidden.transform().localScale().x, 0.0f) << "no fade: hidden until the end";
    runtime.Run(0.2f, kFrame);
    EXPECT_EQ(hidden.transform().localScale(), Vector3::one());
}

TEST_F(UIAnimTest, PulseStopsBackAtScaleOneAndDoesNothingBeforeStart) {
    auto& pulse = Make<UIAnimButtonEvent>("stage", Vector2(0, 0));
    // A scale of 2 is neither the start nor the end of the pulse, so a StopAnim that touched the
    // transform would show.
    pulse.transform().SetLocalScale(Vector3(2, 2, 2));
    pulse.StopAnim();
    EXPECT_EQ(pulse.transform().localScale(), Vector3(2, 2, 2)) << "not started yet";

    // The component starts in this frame; from here on StopAnim has an effect.
    runtime.Step(kFrame);
    pulse._highlightDuration = 1.0f;
    pulse.AnimHightLight();
    runtime.Run(0.5f, kFrame);  // into the way back
    EXPECT_NE(pulse.transform().localScale(), Vector3::one());
    pulse.StopAnim();
    // The stop is given half a second to bring the scale back, and no tween may be left on the
    // rectangle afterwards.
    runtime.Run(0.5f, kFrame);
    EXPECT_EQ(pulse.transform().localScale(), Vector3::one());
    EXPECT_FALSE(engine::Tweens::IsTweening(*pulse.rectTransform));

    auto& punch = Make<UIAnimButtonMode>("mode", Vector2(0, 0));
    runtime.Step(kFrame);
    punch._highlightDuration = 1.0f;
    punch.AnimHightLight();
    runtime.Run(0.1f, kFrame);
    EXPECT_NE(punch.transform().localScale(), Vector3::one());
    // The punch is over by 0.3 s even though _highlightDuration is a full second.
    runtime.Run(0.2f, kFrame);
    EXPECT_EQ(punch.transform().localScale(), Vector3::one());
}

TEST_F(UIAnimTest, AdvertButtonPlaysFromItsSecondEnablingOn) {
    // The object is already active when the component is added, so the first enabling is over
    // before DoPunch is set.
    auto& button = Make<UIButtonAds>("ads", Vector2(0, 0));
    button.DoPunch = true;
    button._highlightDuration = 1.0f;
    runtime.Run(1.0f, kFrame);
    EXPECT_FALSE(engine::Tweens::IsTweening(*button.rectTransform)) << "the first enabling";

    // Switching off and on again gives the second enabling, the first one that plays.
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    runtime.Run(0.3f, kFrame);  // 0.2 s wait, then the punch
    EXPECT_TRUE(engine::Tweens::IsTweening(*button.rectTransform));

    // With nothing to play the loop only waits.
    button.DoPunch = false;
    // With such short times, several rounds of waiting fit into the one-second run below.
    button._timeIn = 0.1f;
    button._timeOut = 0.1f;
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    runtime.Run(1.0f, kFrame);
    EXPECT_FALSE(engine::Tweens::IsTweening(*button.rectTransform));
    EXPECT_EQ(button.transform().localScale(), Vector3::one());
    button.gameObject().SetActive(false);
    EXPECT_FALSE(button.isActive);
}

TEST(EntrancePoseTest, ScaleRulesOfTheThreeMembers) {
    struct Case {
        EntranceScale scale;
        float t;
        float expectedScale;
        Vector2 expectedPosition;
    };
    const Vector2 from(0, 0);
    const Vector2 rest(10, 20);
    // The position stops at both ends in each rule, while the scale differs. FollowT passes t
    // through, even 1.2 or -0.1. FromStartScale goes from 10 to 1, so 0.5 gives 10 - 9 × 0.5 =
    // 5.5, and 1.3 is held at 1. HiddenUntilEnd is still 0 at 0.9, although the position has
    // already reached (9, 18).
    const Case cases[] = {
        {EntranceScale::FollowT, 1.2f, 1.2f, {10, 20}},
        {EntranceScale::FollowT, -0.1f, -0.1f, {0, 0}},
        {EntranceScale::FromStartScale, 0.5f, 5.5f, {5, 10}},
        {EntranceScale::FromStartScale, 1.3f, 1.0f, {10, 20}},
        {EntranceScale::HiddenUntilEnd, 0.9f, 0.0f, {9, 18}},
    };
    for (const Case& c : cases) {
        // The last argument is the start scale; the expected values show it in the FromStartScale
        // rows alone.
        const EntrancePose pose = EntrancePoseAt(c.t, from, rest, c.scale, 10.0f);
        EXPECT_FLOAT_EQ(pose.scale, c.expectedScale);
        EXPECT_FLOAT_EQ(pose.position.x, c.expectedPosition.x);
        EXPECT_FLOAT_EQ(pose.position.y, c.expectedPosition.y);
    }
}

}  // namespace
