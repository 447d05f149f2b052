/*
 * Checks punches, which throw a value off its start and let it swing back. The first test looks at
 * the bare path from MakePunchPath: a list of offsets and a matching list of leg durations. The
 * second plays punches of scale, rotation and position together on one object and lets the runtime
 * step them to their end.
 */
#include "platform/tween/punch.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

using namespace engine;

TEST(PunchPathTest, LegsSwingBackAndForthWithFallingStrength) {
    struct Case {
        int vibrato;
        float duration;
        size_t legs;
    };
    // The leg count is vibrato times duration, but at least 2: 4 * 2.0 gives 8, while 10 * 0.1
    // gives 1 and is raised to 2.
    for (const Case c :
         {Case{4, 2.0f, 8}, Case{10, 1.0f, 10}, Case{10, 0.1f, 2}, Case{8, 1.0f, 8}}) {
        SCOPED_TRACE(c.vibrato);
        const PunchPath path = MakePunchPath(Vector3(0, 0, 4), c.duration, c.vibrato, 1.0f);
        ASSERT_EQ(path.offsets.size(), c.legs);
        EXPECT_NEAR(std::accumulate(path.legDurations.begin(), path.legDurations.end(), 0.0f),
                    c.duration, 1e-5f);
        // Early legs are the quick ones, so the swing slows down as it fades.
        EXPECT_LT(path.legDurations.front(), path.legDurations.back());
        EXPECT_EQ(path.offsets.front().z, 4.0f);
        EXPECT_EQ(path.offsets.back().z, 0.0f);
        // The first and last offsets are checked above. Those between alternate in sign, with odd
        // ones on the far side, and shrink from one to the next; a path of two legs has none.
        for (size_t i = 1; i + 1 < path.offsets.size(); ++i) {
            EXPECT_EQ(path.offsets[i].z < 0.0f, i % 2 == 1) << i;
            EXPECT_LT(std::abs(path.offsets[i].z), std::abs(path.offsets[i - 1].z) + 1e-5f);
        }
    }
    // Elasticity 0 swings one way only.
    const PunchPath stiff = MakePunchPath(Vector3(1, 0, 0), 1.0f, 10, 0.0f);
    EXPECT_EQ(stiff.offsets[1].x, 0.0f);
}

TEST(PunchTweenTest, PunchesSwingAndComeBackToTheStart) {
    Runtime runtime;
    TweenManager tweens;
    Transform& button = GameObject::Create("button").transform();
    // A start away from zero shows that the punch returns to where the object was, not to the
    // origin.
    button.SetLocalPosition(Vector3(3, 4, 0));
    DOPunchScale(button, Vector3(0.06f, 0.06f, 0.06f), 2.0f, 4, 1.0f);
    DOPunchRotation(button, Vector3(0, 0, 4), 1.0f, 8, 1.0f).SetEase(Ease::Linear);
    DOPunchPosition(button, Vector3(0, 10, 0), 0.5f);
    float largestScale = 1.0f;
    float smallestScale = 1.0f;
    // 150 frames of 1/60 s make 2.5 s, enough for the longest punch of 2 s to finish.
    for (int frame = 0; frame < 150; ++frame) {
        runtime.Step(1.0f / 60.0f);
        largestScale = std::max(largestScale, button.localScale().x);
        smallestScale = std::min(smallestScale, button.localScale().x);
    }
    EXPECT_GT(largestScale, 1.05f);
    EXPECT_LT(smallestScale, 0.97f);
    EXPECT_EQ(button.localScale(), Vector3::one());
    EXPECT_EQ(button.localPosition(), Vector3(3, 4, 0));
    EXPECT_LT(Quaternion::Angle(button.localRotation(), Quaternion::identity()), 1e-3f);
}
