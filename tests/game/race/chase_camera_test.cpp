/*
 * Checks the chase camera in two layers: first its rules, which turn a forward direction into a
 * heading, a heading into a position and an old heading into an eased one, then the component
 * itself following a moving target for two seconds.
 */
#include "game/race/chase_camera.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/screen.h"

using engine::Vector3;

namespace {

TEST(ChaseCameraRulesTest, SitsBehindTheHeadingAndAbove) {
    const ChaseCameraRules rules;  // 5 behind, 2 up
    const struct {
        Vector3 forward;
        float heading;
        Vector3 position;
    } cases[] = {
        {{0, 0, 1}, 0.0f, {0, 2, -5}},
        {{1, 0, 0}, 90.0f, {-5, 2, 0}},
        {{0, 0.5f, -1}, 180.0f, {0, 2, 5}},  // climbing: the slope does not tip the view
        {{-1, 0, 0}, -90.0f, {5, 2, 0}},
        {{0, 1, 0}, 33.0f, {}},  // straight up: the previous heading stays
    };
    for (const auto& c : cases) {
        // 33 is the previous heading. Only the straight-up row, which has no direction over the
        // ground, may give it back.
        const float heading = ChaseCameraRules::HeadingOf(c.forward, 33.0f);
        EXPECT_NEAR(c.heading, heading, 1e-3f);
        // A zero position marks a row where only the heading is checked; a real one has the height
        // of 2.
        if (c.position != Vector3()) {
            const Vector3 at = rules.Position({0, 0, 0}, heading);
            EXPECT_NEAR(c.position.x, at.x, 1e-4f);
            EXPECT_NEAR(c.position.y, at.y, 1e-4f);
            EXPECT_NEAR(c.position.z, at.z, 1e-4f);
        }
    }
}

TEST(ChaseCameraRulesTest, HeadingEasesTheShortWayRound) {
    const ChaseCameraRules rules;
    const float eased = rules.FollowHeading(170.0f, -170.0f, 0.1f);
    // Across the 180 seam, not back through 0.
    EXPECT_GT(eased, 170.0f);
    EXPECT_LT(eased, 190.0f);
    // The eased heading is not wrapped: -170 is approached from 170 as 190, so callers can get
    // values beyond 180.
    EXPECT_NEAR(-170.0f + 360.0f, rules.FollowHeading(170.0f, -170.0f, 10.0f), 1e-2f);
    EXPECT_FLOAT_EQ(170.0f, rules.FollowHeading(170.0f, -170.0f, 0.0f));
}

// Whatever the target does, the camera looks at it: it stays in the middle of the screen.
TEST(ChaseCameraTest, KeepsItsTargetInTheMiddleOfTheView) {
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    engine::Transform& target = engine::GameObject::Create("target").transform();
    engine::GameObject& eye = engine::GameObject::Create("eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& chase = eye.AddComponent<ChaseCamera>();
    chase.target = &target;
    for (int frame = 0; frame < 120; ++frame) {
        target.SetPosition({frame * 0.5f, frame * 0.02f, frame * 0.2f});
        target.SetRotation(engine::Quaternion::Euler(0.0f, frame * 1.5f, 0.0f));
        runtime.Step(1.0f / 60.0f);
        const Vector3 seen = camera.WorldToViewportPoint(chase.rules.LookPoint(target.position()));
        ASSERT_NEAR(0.5f, seen.x, 1e-3f) << frame;
        ASSERT_NEAR(0.5f, seen.y, 1e-3f) << frame;
        // A point behind the camera can also project to the middle, so the depth has to be
        // positive.
        ASSERT_GT(seen.z, 0.0f);
    }
    // The target climbs 0.02 per frame, so even one frame of lag in height would break this
    // tolerance.
    EXPECT_NEAR(2.0f, eye.transform().position().y - target.position().y, 1e-3f);
}

}  // namespace
