/*
 * Upsets the player's bike on the test track and checks when, where and how the driver puts it
 * back, then how it drives once the race is finished. A test spawns the driver through the
 * fixture, changes the body, the rotator or the input by hand, and steps frames with Run. Where
 * the put-back has to be noticed from outside, RespawnWatch is fed the bike's position after each
 * frame; the open-route respawn tests call OnRespawn directly instead of waiting.
 */
#include <cmath>

#include "game/race/route/basic_waypoint.h"
#include "tests/game/race/drivers/driver_track_fixture.h"
#include "tests/platform/math/math_test_support.h"

using engine::Vector3;

namespace {

// The frame the bike was put back: its first move of more than 3 m in one frame.
struct RespawnWatch {
    Vector3 last;
    int frame = 0;
    int respawnFrame = -1;

    // The first call just records a position, as there is no earlier frame to compare with.
    // Driving can't be mistaken for a put-back: 3 m in a 1/60 s frame would take 180 m/s.
    void Watch(const Vector3& now) {
        ++frame;
        if (respawnFrame < 0 && frame > 1 && Vector3::Distance(last, now) > 3.0f)
            respawnFrame = frame;
        last = now;
    }
};

}  // namespace

TEST_F(DriverOnTestTrack, AFenceThatHoldsTheBikeBackPutsItBackOnTheRoute) {
    CarInput& driver = SpawnPlayer(60.0f, 3.0f, 90.0f);  // facing the right-hand fence
    // While this time runs, the throttle is forced and the autopilot steers for an idle player,
    // which would turn the bike away from the fence.
    driver._timeAutoGas = 0.0f;
    Ferrowin::InputManager::accelInput = 1.0f;  // throttle held, no steering
    RespawnWatch watch;
    float offCentreAtRespawn = -1.0f;
    // Below any dot product of two unit vectors, so a heading that was never captured can't pass
    // the check.
    float headingAtRespawn = -2.0f;
    Run(12.0f, [&] {
        watch.Watch(bike->transform().position());
        // True in the one frame where the jump is found, so both values are taken before the bike
        // drives on.
        if (watch.respawnFrame == watch.frame) {
            offCentreAtRespawn = OffCentre(driver);
            const RoutePoint at = route->GetRoutePoint(driver.distanceTravel);
            headingAtRespawn = Vector3::Dot(rotator().forward(), at.Direction);
        }
        return true;
    });
    ASSERT_GT(watch.respawnFrame, 0) << "never put back";
    // Frame number times kFrame is simulated time; 240 frames make 4 s, so the put-back comes at
    // frame 241 or later.
    EXPECT_GT(watch.respawnFrame * kFrame, 4.0f);  // held for more than 4 s first
    EXPECT_LT(offCentreAtRespawn, 0.5f);
    // Within about 8 degrees of the road's direction; the bike was spawned at 90 degrees, where
    // the dot product is 0.
    EXPECT_GT(headingAtRespawn, 0.99f);
    EXPECT_GT(bike->velMag, 10.0f);  // and off it goes along the road
    EXPECT_LT(OffCentre(driver), 7.0f);
}

TEST_F(DriverOnTestTrack, ABikeThatFellOffTheTrackIsPutBackAfterFourSeconds) {
    CarInput& driver = SpawnPlayer(300.0f);
    Run(0.5f);
    const Vector3 under = bike->transform().position() + Vector3(30, -40, 0);
    // This 50 m move happens before the first Watch call, so it isn't taken for the put-back.
    body().SetPosition(under);  // pushed off, under the ground, falling
    RespawnWatch watch;
    watch.last = under;
    Run(6.0f, [&] {
        watch.Watch(bike->transform().position());
        return true;
    });
    ASSERT_GT(watch.respawnFrame, 0) << "never put back";
    // The count starts with the push, and the tolerance is six frames.
    EXPECT_NEAR(watch.respawnFrame * kFrame, 4.0f, 0.1f);
    EXPECT_LT(OffCentre(driver), 7.0f);
    EXPECT_GT(bike->transform().position().y, -1.0f);
}

TEST_F(DriverOnTestTrack, PastTheEndOfAnOpenRouteItRespawnsAtTheLastWaypointReached) {
    // SpawnPlayer takes both the position and the waypoints from `route`, so the open route must
    // be in place before it is called.
    RouteLayout layout = RouteBuilder::FromCentreLine(track->centreLine());
    layout.looped = false;
    layout.waypoints.resize(4);
    route = &RouteBuilder::Build(layout);
    // The driver starts with the last waypoint as its target and the one before it as savedPoint.
    // The short run lets it arrive, which moves savedPoint on and leaves no target.
    CarInput& driver = SpawnPlayer(route->Length);  // on the last waypoint
    Run(0.1f);
    ASSERT_FALSE(driver.targetPoint);
    const Ferrowin::BasicWaypoint& last = *route->Waypoints.back();
    EXPECT_EQ(driver.savedPoint.get(), &last);
    EXPECT_EQ(driver.lapCount, 2);

    body().SetPosition(bike->transform().position() + Vector3(4, 0, 9));
    rotator().SetRotation(engine::Quaternion::Euler(0, 70, 0));
    driver.OnRespawn();
    // The bike goes one metre below the waypoint and takes the waypoint's heading, so neither the
    // shift nor the 70 degree turn above survives.
    EXPECT_TRUE(engine::Near(last.transform().position() + Vector3::down(),
                             bike->transform().position(), 1e-3f));
    EXPECT_TRUE(engine::Near(last.transform().forward(), rotator().forward(), 1e-3f));
    EXPECT_TRUE(engine::Near(Vector3::zero(), body().velocity()));
}

TEST_F(DriverOnTestTrack, AfterTheFinishTheDriverFollowsTheRouteAndBrakesOnlyWhileTheAimIsBehind) {
    CarInput& driver = SpawnPlayer(40.0f);
    bike->finish = true;
    driver.isRace = false;  // the finish keeps the driver going
    const engine::Quaternion ahead = rotator().rotation();
    // Half a turn about the vertical axis puts the aim point behind the bike without moving it.
    rotator().SetRotation(ahead * engine::Quaternion::Euler(0, 180, 0));
    Run(2 * kFrame);
    EXPECT_EQ(driver.targetBrake, 1.0f);
    EXPECT_EQ(driver.targetAccel, 0.0f);
    rotator().SetRotation(ahead);
    Run(2 * kFrame);
    EXPECT_EQ(driver.targetBrake, 0.0f);
    EXPECT_GE(driver.targetAccel, driver.minAccel);
}

TEST_F(DriverOnTestTrack, WhenTheChainRunsOutAfterTheFinishThePlayerBurnsOut) {
    RouteLayout layout = RouteBuilder::FromCentreLine(track->centreLine());
    layout.looped = false;
    layout.waypoints.resize(3);
    route = &RouteBuilder::Build(layout);
    CarInput& driver = SpawnPlayer(route->Length);
    bike->finish = true;
    // The two runs end at 0.2 s and 0.4 s, one on each side of the 0.25 s delay.
    Run(0.2f);
    EXPECT_FALSE(driver.isEnd);  // 0.25 s after the last waypoint
    Run(0.2f);
    ASSERT_TRUE(driver.isEnd);
    EXPECT_EQ(driver.animCompleteIndex, 0);
    EXPECT_EQ(driver.targetAccel, 1.0f);
    EXPECT_EQ(driver.targetBrake, 1.0f);
    EXPECT_TRUE(driver.drifting);
}

TEST_F(DriverOnTestTrack, ARespawnAtTheVeryEndOfAnOpenRouteKeepsTheWaypointsHeading) {
    RouteLayout layout = RouteBuilder::FromCentreLine(track->centreLine());
    layout.looped = false;
    // Four waypoints round the far bend, where the road heads across the track.
    layout.waypoints = {layout.waypoints.begin() + 27, layout.waypoints.begin() + 31};
    route = &RouteBuilder::Build(layout);
    CarInput& driver = SpawnPlayer(route->Length - 1.0f);
    ASSERT_TRUE(driver.targetPoint);
    // With no direction to be had from the route, the heading has to come from savedPoint.
    driver.distanceTravel = route->Length;  // where the route has no direction left
    driver.OnRespawn();
    const Vector3 expected = driver.savedPoint->transform().forward();
    // Makes sure the next check means something: a bike left facing along z would score at most
    // 0.87 there.
    EXPECT_GT(std::fabs(expected.x), 0.5f);
    EXPECT_GT(Vector3::Dot(rotator().forward(), expected), 0.999f);
}
