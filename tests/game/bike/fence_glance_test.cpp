#include <gtest/gtest.h>

#include <algorithm>

#include "game/bike/fence_glance_rules.h"
#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::Vector3;

// The turn that brings a heading along the wall, and the velocity into the wall taken away;
// steeper than the limit, or heading away, nothing changes.
TEST(FenceGlanceRules, ShallowContactsTurnAlongTheWall) {
    const Vector3 wall(-1, 0, 0);  // a wall on the right, facing left
    struct Case {
        float headingDegrees;  // to the right of the wall's direction
        bool glances;
        float turn;
    };
    const Case cases[] = {{10, true, -10}, {39, true, -39}, {41, false, 0},
                          {90, false, 0},  {-15, false, 0}, {0, false, 0}};
    for (const Case& c : cases) {
        const float r = c.headingDegrees * engine::Mathf::Deg2Rad;
        const Vector3 heading(engine::Mathf::Sin(r), 0, engine::Mathf::Cos(r));
        const Vector3 velocity = heading * 20.0f;
        const FenceGlance glance = FenceGlanceRules::Glance(heading, velocity, wall);
        EXPECT_EQ(glance.glances, c.glances) << c.headingDegrees;
        EXPECT_NEAR(glance.turnDegrees, c.turn, 0.01f) << c.headingDegrees;
        if (c.glances) {
            EXPECT_NEAR(glance.velocity.x, 0.0f, 1e-4f) << "nothing left into the wall";
            EXPECT_NEAR(glance.velocity.z, velocity.z, 1e-4f) << "the speed along it kept";
        } else {
            EXPECT_EQ(glance.velocity, velocity);
        }
    }
}

// A bike ridden into the test track's fence at a glancing angle slides along it and rides
// on; one that meets it nearly head-on stops there.
TEST_F(BikeOnTestTrack, AGlancingTouchOfTheFenceRidesOn) {
    struct Case {
        float angle;  // off the road's direction, toward the fence
        bool ridesOn;
    };
    const Case cases[] = {{10, true}, {20, true}, {30, true}, {50, false}};
    for (const Case& c : cases) {
        const TrackSample at = track->centreLine().SampleAt(200.0f);
        BikeSpawn spawn;
        spawn.position = at.position;
        spawn.heading =
            engine::Mathf::Atan2(at.forward.x, at.forward.z) * engine::Mathf::Rad2Deg + c.angle;
        Tressik& bike = BikeTemplate::Build(BikeTuningLoader::Load(1).tuning, spawn);
        Run(0.5f);
        bike.SetAccel(1.0f);
        float slowest = 1e9f;
        float elapsed = 0.0f;
        Run(4.0f, [&] {
            elapsed += kFrame;
            if (elapsed > 2.0f) slowest = std::min(slowest, bike.velMag);
        });
        if (c.ridesOn)
            EXPECT_GT(slowest, 10.0f) << c.angle << " degrees";
        else
            EXPECT_LT(bike.velMag, 2.0f) << c.angle << " degrees";
        bike.gameObject().SetActive(false);
    }
}

}  // namespace
