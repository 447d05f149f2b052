/*
 * Checks the suspension arithmetic one stage at a time, from wheel angles to ray lengths, from
 * ground hits to compression, and from compression to spring acceleration and ground snap. The
 * stages are plain calls fed with numbers. Two of them keep state between calls, the stored
 * cosines and the snapped flag, so their tests run an ordered sequence on one object and the order
 * of the rows matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/bike/bike_suspension_rules.h"

namespace {

TEST(BikeSuspensionRules, RayLengthsFollowTheWheelAngles) {
    // The tilted ray is 0.5 / cos 15 + 0.5 = 1.01764, and with no tilt it is 0.5 + 0.5 = 1.
    EXPECT_NEAR(BikeSuspensionRules::RayLength(0.5f, 15.0f), 1.01764f, 1e-5f);
    EXPECT_FLOAT_EQ(BikeSuspensionRules::RayLength(0.5f, 0.0f), 1.0f);
    // A hit at the full ray length leaves the wheel at its parent.
    EXPECT_NEAR(BikeSuspensionRules::WheelHeight(0.5f, 15.0f, 1.01764f), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(BikeSuspensionRules::WheelHeight(0.5f, 0.0f, 0.75f), 0.25f);
}

// A tuning that changes a wheel angle after the start gets that angle's cosine at once; the
// kept cosines are the very floats a fresh look-up gives.
TEST(BikeSuspensionRules, KeptWheelAngleCosinesFollowTheGeometry) {
    // The rows repeat a pair, change the front angle alone, then the rear alone, swap the signs of
    // zeros and return to the start. Stored cosines that missed a change of one angle would differ
    // from the fresh ones in that row.
    const float angles[][2] = {{15.0f, 15.0f}, {15.0f, 15.0f}, {20.0f, 15.0f}, {20.0f, -7.5f},
                               {0.0f, -0.0f},  {-0.0f, 0.0f},  {15.0f, 15.0f}};
    WheelAngleCosinesOf kept;
    for (const auto& a : angles) {
        BikeGeometry geometry;
        geometry.FrontWheelAngle = a[0];
        geometry.RearWheelAngle = a[1];
        const WheelAngleCosines fresh = WheelAngleCosines::Of(geometry);
        const WheelAngleCosines& cosines = kept(geometry);
        EXPECT_EQ(std::memcmp(&cosines, &fresh, sizeof fresh), 0) << a[0] << ", " << a[1];
    }
}

TEST(BikeSuspensionRules, CompressionOfBothWheels) {
    struct Case {
        const char* name;
        WheelContact front, rear;
        float expectedFront, expectedRear, expectedTotal, expectedForSnap, expectedSnap;
    };
    const float lf = BikeSuspensionRules::RayLength(0.5f, 15.0f);
    // A wheel without contact counts as 0 whatever its distance, and results are held between 0
    // and 1. In "both deep" the front is 1 - 0.4 / 1.01764 = 0.60693. For the snap each wheel is
    // weighted by its angle's cosine: (0.60693 x 0.96593 + 0.6) / 2 = 0.59313. The snap distance
    // is negative below a compression of 0.5 and 0 at exactly 0.5.
    const Case cases[] = {
        {"at full length", {true, lf}, {true, 1.0f}, 0, 0, 0, 0, -0.4957f},
        {"rear only, half", {false, 0.2f}, {true, 0.5f}, 0, 0.5f, 0.25f, 0.25f, -0.2479f},
        {"both deep", {true, 0.4f}, {true, 0.4f}, 0.60693f, 0.6f, 0.60347f, 0.59313f, 0.09233f},
        {"beyond the ray and inside the ground", {true, 2.0f}, {true, -0.1f}, 0, 1, 0.5f, 0.5f, 0},
    };
    const BikeGeometry geometry;
    const BikeSuspension suspension;
    for (const auto& c : cases) {
        const SuspensionCompression s =
            BikeSuspensionRules::Compress(c.front, c.rear, lf, 1.0f, geometry, suspension);
        EXPECT_NEAR(s.front, c.expectedFront, 1e-4f) << c.name;
        EXPECT_NEAR(s.rear, c.expectedRear, 1e-4f) << c.name;
        EXPECT_NEAR(s.total, c.expectedTotal, 1e-4f) << c.name;
        EXPECT_NEAR(s.forSnap, c.expectedForSnap, 1e-4f) << c.name;
        EXPECT_NEAR(s.snapDistance, c.expectedSnap, 1e-4f) << c.name;
    }
}

TEST(BikeSuspensionRules, SpringAndDamper) {
    struct Case {
        const char* name;
        float damper, velocity, compression, expected;
    };
    // The default spring gives 80 x compression, so 0.5 gives 40. The damper works against the
    // velocity: 40 - 10 x 1 = 30 when rising, 40 + 10 x 2 = 60 when falling. In the last row
    // damping stops at 1 / 0.02 = 50, hence 40 - 50 = -10.
    const Case cases[] = {
        {"spring alone", 10, 0, 0.5f, 40},
        {"rising is damped", 10, 1, 0.5f, 30},
        {"falling is damped", 10, -2, 0.5f, 60},
        {"no damping when barely compressed", 10, 1, 0.04f, 3.2f},
        // 100 x 1 would reverse the velocity within the step: held at |v| / step.
        {"damping held to one step", 100, 1, 0.5f, -10},
    };
    for (const auto& c : cases) {
        BikeSuspension suspension;
        suspension.DamperForce = c.damper;
        EXPECT_NEAR(
            BikeSuspensionRules::SpringAcceleration(c.velocity, c.compression, suspension, 0.02f),
            c.expected, 1e-4f)
            << c.name;
    }
}

TEST(BikeSuspensionRules, OneSnapPerOverCompression) {
    struct Step {
        float forSnap;
        bool snaps, snappedAfter;
    };
    const Step steps[] = {{0.6f, true, true},
                          {0.7f, false, true},
                          {0.5f, false, false},
                          {0.6f, true, true},
                          {0.2f, false, false}};
    // Kept across the rows: 0.6 snaps and sets it, 0.7 finds it set and does not snap again, and
    // 0.5, which is not above the limit, clears it for the next snap.
    bool snapped = false;
    for (const auto& s : steps) {
        EXPECT_EQ(BikeSuspensionRules::TakeGroundSnap(s.forSnap, 0.5f, snapped), s.snaps)
            << s.forSnap;
        EXPECT_EQ(snapped, s.snappedAfter) << s.forSnap;
    }
}

}  // namespace
