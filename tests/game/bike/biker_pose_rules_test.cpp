/*
 * Checks the rules that turn the bike's speed, lean and steering into targets for the rider's
 * body. Speed is first given a sign and then sorted into a band for the hips, spine and legs. Lean
 * becomes a ratio that moves the hips, while head, knees and feet get shifted target points. The
 * rules are called as static functions that take what they need as arguments, so each expected
 * value follows from the numbers in its row.
 */
#include "game/bike/biker_pose_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/mathf.h"

using engine::Vector3;
using R = BikerPoseRules;
using Band = BikerPoseBand;

namespace {

// The expected vector comes first. The tolerance absorbs float rounding in the sines and products.
void ExpectNear(const Vector3& want, const Vector3& got) {
    EXPECT_NEAR(want.x, got.x, 1e-5f);
    EXPECT_NEAR(want.y, got.y, 1e-5f);
    EXPECT_NEAR(want.z, got.z, 1e-5f);
}

TEST(BikerPoseRulesTest, BandsBySpeedAndGroundAtTheirBoundaries) {
    struct Case {
        float speed;
        bool grounded;
        Band hips, spine, legs;
    };
    // The lower bounds 1 and 10 belong to the faster band, while -0.5 still belongs to idle and
    // reverse starts below it. The legs have no high band, so 10 keeps them at normal.
    const Case cases[] = {
        {0.0f, true, Band::Idle, Band::Idle, Band::Idle},
        {0.99f, true, Band::Idle, Band::Idle, Band::Idle},
        {1.0f, true, Band::Normal, Band::Normal, Band::Normal},
        {9.99f, true, Band::Normal, Band::Normal, Band::Normal},
        {10.0f, true, Band::High, Band::High, Band::Normal},
        {-0.5f, true, Band::Idle, Band::Idle, Band::Idle},  // slow backward rolling holds idle
        {-0.51f, true, Band::Reverse, Band::Reverse, Band::Reverse},
        {5.0f, false, Band::InAir, Band::Normal, Band::Normal},  // only the hips fly
        {0.0f, false, Band::InAir, Band::Idle, Band::Idle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hips, R::HipBand(c.speed, c.grounded, 1.0f, 10.0f)) << c.speed;
        EXPECT_EQ(c.spine, R::SpineBand(c.speed, 1.0f, 10.0f)) << c.speed;
        EXPECT_EQ(c.legs, R::LegBand(c.speed, 1.0f)) << c.speed;
    }
    EXPECT_TRUE(R::ReverseGrips(-0.51f));
    EXPECT_FALSE(R::ReverseGrips(-0.5f));
}

TEST(BikerPoseRulesTest, RiderSpeedIsSignedByTheForwardPartAndHighInABurnout) {
    // The size is the length of the whole vector, sqrt(9 + 16) = 5, and only the sign comes from
    // z. A burnout reports 20 even at a standstill, which lies above the high limit of 10.
    EXPECT_FLOAT_EQ(5.0f, R::RiderSpeed(false, {3.0f, 0.0f, 4.0f}));
    EXPECT_FLOAT_EQ(-5.0f, R::RiderSpeed(false, {3.0f, 0.0f, -4.0f}));
    EXPECT_FLOAT_EQ(2.0f, R::RiderSpeed(false, {2.0f, 0.0f, 0.0f}));  // no forward part: forward
    EXPECT_FLOAT_EQ(20.0f, R::RiderSpeed(true, {0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Band::High, R::SpineBand(R::RiderSpeed(true, {}), 1.0f, 10.0f));
}

TEST(BikerPoseRulesTest, LeanShiftsAndDropsTheHipsAndNoLeanAngleGivesNoLean) {
    struct Case {
        float lean, maxLean;
        bool reverse;
        Vector3 position, rotation;
    };
    // Half lean, 20 of 40, halves everything: 0.1 sideways, 0.05 down and 10 degrees. The drop is
    // half the size of the shift and points down on either side, while reversing swaps the side
    // alone. A maximum lean of 0 must give 0, as dividing 15 by it would give infinity.
    const Case cases[] = {
        {-40.0f, 40.0f, false, {0.2f, -0.1f, 0.0f}, {0.0f, 0.0f, -20.0f}},  // right, full
        {20.0f, 40.0f, false, {-0.1f, -0.05f, 0.0f}, {0.0f, 0.0f, 10.0f}},
        {20.0f, 40.0f, true, {0.1f, -0.05f, 0.0f}, {0.0f, 0.0f, -10.0f}},
        {15.0f, 0.0f, false, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // a bike that cannot lean
    };
    for (const Case& c : cases) {
        const float r = R::LeanRatio(c.lean, c.maxLean, c.reverse);
        ASSERT_TRUE(std::isfinite(r));
        ExpectNear(c.position, R::HipPositionOffset(r, 0.2f));
        ExpectNear(c.rotation, R::HipRotationTarget(r, 20.0f));
    }
}

TEST(BikerPoseRulesTest, HeadLooksAndTheInsideKneeOpensIntoTheTurn) {
    const Vector3 head{0.0f, 1.5f, 6.0f};
    // The steering value picks just the side: -0.2 and 0.3 both shift the target by the full 0.5,
    // and 0 counts as right.
    ExpectNear({-0.5f, 1.5f, 6.0f}, R::HeadTarget(head, 0.5f, -0.2f, 1.0f));
    ExpectNear({0.5f, 1.5f, 6.0f}, R::HeadTarget(head, 0.5f, 0.3f, 1.0f));
    ExpectNear({0.5f, 1.5f, 6.0f}, R::HeadTarget(head, 0.5f, 0.0f, 1.0f));

    const Vector3 left{-0.3f, 1.0f, 0.5f}, right{0.3f, 1.0f, 0.5f};
    // The inside knee moves out by the full lean share of 0.2 and the outside knee by half of
    // that: -0.3 - 0.2 = -0.5 and 0.3 + 0.1 = 0.4. At half lean the shifts are 0.1 and 0.05.
    auto [l, r] = R::KneeTargets(left, right, 1.0f, -1.0f, 0.2f);  // turning left
    ExpectNear({-0.5f, 1.0f, 0.5f}, l);
    ExpectNear({0.4f, 1.0f, 0.5f}, r);
    std::tie(l, r) = R::KneeTargets(left, right, 0.5f, 1.0f, 0.2f);  // half lean to the right
    ExpectNear({-0.35f, 1.0f, 0.5f}, l);
    ExpectNear({0.4f, 1.0f, 0.5f}, r);
}

TEST(BikerPoseRulesTest, TheFeetOfTheBackwardWalkAlternate) {
    const Vector3 start{-0.38f, 0.12f, -0.1f};
    const float pi = engine::Mathf::PI;
    struct Case {
        float phase;
        float lift, swing;  // of the left foot; the right one is half a turn behind
    };
    // The lift follows the sine and is cut at 0, so a foot is raised for half the turn; the swing
    // follows the cosine. At pi / 2 that gives 0.25 up and no swing, at 1.5 pi a foot on the
    // ground.
    for (const Case& c : {Case{0.0f, 0.0f, 0.5f}, Case{pi / 2.0f, 0.25f, 0.0f},
                          Case{pi, 0.0f, -0.5f}, Case{1.5f * pi, 0.0f, 0.0f}}) {
        const Vector3 leftFoot = R::ReverseFoot(start, c.phase, 0.25f, 0.5f);
        const Vector3 rightFoot = R::ReverseFoot(start, c.phase + pi, 0.25f, 0.5f);
        EXPECT_NEAR(start.y + c.lift, leftFoot.y, 1e-5f) << c.phase;
        EXPECT_NEAR(start.z + c.swing, leftFoot.z, 1e-5f) << c.phase;
        EXPECT_NEAR(start.z - c.swing, rightFoot.z, 1e-5f) << c.phase;
        // Never both feet up at once.
        EXPECT_TRUE(leftFoot.y - start.y < 1e-6f || rightFoot.y - start.y < 1e-6f) << c.phase;
    }
    // The share is time x rate, held at 1: 0.02 x 100 = 2 is cut to 1, while 0.02 x 2 = 0.04
    // passes unchanged.
    EXPECT_FLOAT_EQ(1.0f, R::Follow(0.02f, 100.0f));
    EXPECT_FLOAT_EQ(0.04f, R::Follow(0.02f, 2.0f));
}

}  // namespace
