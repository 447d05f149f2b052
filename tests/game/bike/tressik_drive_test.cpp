#include <algorithm>

#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::Vector3;

// Well past the jump, on the long flat straight.
constexpr float kStraight = 200.0f;

TEST_F(BikeOnTestTrack, RestsAtTheCompressionItsSettingsGive) {
    Tressik& bike = Spawn(kStraight);
    int grounded = 0;
    // Subscribed before the first frame, so the landing after the spawn is counted. A final count
    // of 1 means that the bike did not bounce off and land again while settling.
    bike.bikeEvents.OnGrounded.Subscribe([&] { ++grounded; });
    Run(4.0f);
    const BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
    EXPECT_NEAR(bike.compression_Total(), BikeTemplate::RestCompression(tuning), 0.002f);
    EXPECT_LT(bike.velMag, 0.02f);
    EXPECT_TRUE(bike.bikeIsGrounded);
    EXPECT_EQ(grounded, 1);
}

TEST_F(BikeOnTestTrack, DrivesBrakesReversesAndCoasts) {
    Tressik& bike = Spawn(kStraight);
    const BikeSettings& settings = bike.bikeSettings;
    Run(0.5f);

    float fastest = 0.0f;
    bike.SetAccel(1.0f);
    // Six seconds have to bring it within half a percent of top speed: above 39.8 for bike 1 with
    // its 40.
    Run(6.0f, [&] { fastest = std::max(fastest, bike.localBikeVelocity().z); });
    EXPECT_GT(bike.localBikeVelocity().z, 0.995f * settings.maxSpeed);
    EXPECT_LE(fastest, settings.maxSpeed + 0.01f);

    // Braking at `deceleration` stops it in maxSpeed / deceleration seconds...
    bike.SetAccel(0.0f);
    // The throttle is released first, since throttle and brake together ask for a burnout.
    bike.SetBrake(1.0f);
    const float stopping = settings.maxSpeed / settings.deceleration;
    // Checked 0.1 seconds before and after the computed stop, so braking that is too strong fails
    // the first check and braking that is too weak the second.
    Run(stopping - 0.1f);
    EXPECT_GT(bike.localBikeVelocity().z, 0.0f);
    EXPECT_TRUE(bike.isApplyingBrake());
    Run(0.2f);
    EXPECT_LT(bike.localBikeVelocity().z, 0.5f);

    // ...and holding the brake then reverses up to reverseMaxSpeed.
    float slowest = 0.0f;
    Run(2.0f, [&] { slowest = std::min(slowest, bike.localBikeVelocity().z); });
    EXPECT_NEAR(bike.localBikeVelocity().z, -settings.reverseMaxSpeed, 0.05f);
    EXPECT_GE(slowest, -settings.reverseMaxSpeed - 0.01f);
    // The brake input is still held, but while reversing it acts as drive and no longer counts as
    // braking.
    EXPECT_FALSE(bike.isApplyingBrake());

    // Rolling resistance brings it to rest without pushing it the other way; below 1 unit
    // per second it fades out with the speed.
    bike.SetBrake(0.0f);
    // Starts at the full reverse speed so that the maximum shows how far the speed rose; anything
    // clearly above 0 would mean that the resistance had pushed the bike forward.
    float forwardMost = -settings.reverseMaxSpeed;
    // The quotient is the time a constant resistance would need; the 6 seconds more cover the slow
    // end.
    Run(settings.reverseMaxSpeed / settings.rollingResistance + 6.0f,
        [&] { forwardMost = std::max(forwardMost, bike.localBikeVelocity().z); });
    EXPECT_LT(bike.velMag, 0.01f);
    EXPECT_LE(forwardMost, 0.02f);
}

TEST_F(BikeOnTestTrack, SteeringTurnsAndLeansTowardTheInput) {
    Tressik& bike = Spawn(kStraight);
    bike.SetAccel(1.0f);
    Run(2.0f);
    const Vector3 before = bike.bikeReferences.Rotator->forward();
    bike.SetSteer(0.3f);
    Run(0.5f);
    const Vector3 after = bike.bikeReferences.Rotator->forward();
    EXPECT_GT(Vector3::SignedAngle(before, after, Vector3::up()), 5.0f);  // to the right
    // Lean has the opposite sign to steering: a right turn gives a negative angle and factor.
    EXPECT_LT(bike.currentLeanAngle(), -1.0f);
    EXPECT_LT(bike.currentleanFactor, 0.0f);
}

// The nose rises to the wheelie angle while held and settles level once let go, the pose at
// rest held still frame after frame.
TEST_F(BikeOnTestTrack, WheelieLiftsTheNoseAndSettlesLevelAgain) {
    Tressik& bike = Spawn(kStraight);
    const engine::Transform& wheelie = *bike.bikeReferences.WheelieTransform;
    const auto pitch = [&] { return Tressik::NormalizeAngle(wheelie.localEulerAngles().x); };
    bike.SetAccel(1.0f);
    Run(1.0f);
    EXPECT_EQ(pitch(), 0.0f);
    bike.SetWheelie(true);
    Run(1.5f);
    EXPECT_TRUE(bike.isDoingWheelie);
    EXPECT_NEAR(pitch(), -bike.bikeSettings.maxWheelieAngle, 1.0f);
    EXPECT_FALSE(bike.frontWheelIsGrounded);

    bike.SetWheelie(false);
    Run(2.0f);
    EXPECT_FALSE(bike.isDoingWheelie);
    EXPECT_TRUE(bike.frontWheelIsGrounded);
    EXPECT_NEAR(pitch(), 0.0f, 0.01f);
    const engine::Quaternion rest = wheelie.localRotation();
    Run(0.2f, [&] { EXPECT_TRUE(RotationMemo::SameBits(wheelie.localRotation(), rest)); });
}

TEST_F(BikeOnTestTrack, BurnoutAtStandstillSpinsTowardTheSteeringSide) {
    Tressik& bike = Spawn(kStraight);
    Run(0.5f);
    const Vector3 start = bike.transform().position();
    const Vector3 before = bike.bikeReferences.Rotator->forward();
    // Throttle and brake together at a standstill start the burnout. The steering then turns the
    // bike on the spot: at least 3 degrees of heading while its position stays within 1 unit.
    bike.SetAccel(1.0f);
    bike.SetBrake(1.0f);
    bike.SetSteer(-1.0f);
    Run(2.0f);
    EXPECT_TRUE(bike.isDoingBurnout());
    const Vector3 after = bike.bikeReferences.Rotator->forward();
    EXPECT_LT(Vector3::SignedAngle(before, after, Vector3::up()), -3.0f);  // to the left
    EXPECT_LT(Vector3::Distance(start, bike.transform().position()), 1.0f);
    EXPECT_GT(bike.TotalSlip_rearWheel(), 0.0f);
    EXPECT_GT(bike.skidIntensity, 0.0f);
}

}  // namespace
