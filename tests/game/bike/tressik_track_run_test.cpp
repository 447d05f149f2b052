/*
 * Rides bikes on the test track and judges them by what the ride leaves behind: ground events,
 * height over the road, skid marks, and whether a bike is still enabled. Each test spawns a bike
 * at a distance along the track, sets its controls and lets Run advance the game, with a callback
 * where a value must be watched on the way. Controls hold until they are changed, so throttle or
 * brake is set once before a run. Only the long ride steers, through a small driver that aims
 * afresh at each callback.
 */
#include <algorithm>
#include <cmath>

#include "game/app/shared/game_layers.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::Vector3;

// Steers toward the centre line a little ahead, the way a simple driver would.
class LineFollower {
public:
    // Start progress at the bike's spawn distance: Drive searches forward only, so a start ahead
    // of the bike would never be pulled back.
    LineFollower(Tressik& bike, const TrackCentreLine& line, float progress)
        : bike_(bike), line_(line), progress_(progress) {}

    void Drive(float cruiseSpeed) {
        const Vector3 position = bike_.transform().position();
        // Moves on one unit at a time while the next sample is nearer than the present one.
        // Progress is not wrapped at the end of a lap, which is what lets the long run count laps
        // with it.
        while (Vector3::Distance(line_.SampleAt(progress_ + 1.0f).position, position) <
               Vector3::Distance(line_.SampleAt(progress_).position, position))
            progress_ += 1.0f;
        const Vector3 target = line_.SampleAt(progress_ + 15.0f).position;
        const Vector3 forward = bike_.bikeReferences.Rotator->forward();
        // Both directions are flattened first, so slopes and the bike's pitch do not count as a
        // steering error.
        const float angle = Vector3::SignedAngle(
            Vector3::ProjectOnPlane(forward, Vector3::up()),
            Vector3::ProjectOnPlane(target - position, Vector3::up()), Vector3::up());
        // Ten degrees off asks for a steer of 1: 3 degrees to the right gives 0.3, 3 to the left
        // gives -0.3.
        bike_.SetSteer(angle / 10.0f);
        bike_.SetAccel(bike_.velMag < cruiseSpeed ? 1.0f : 0.0f);
    }
    float progress() const { return progress_; }

private:
    Tressik& bike_;
    const TrackCentreLine& line_;
    float progress_;
};

TEST_F(BikeOnTestTrack, LandsFromTheJumpWithOneGroundedEvent) {
    const float ramp = track->description.ramps.at(0).distance;
    Tressik& bike = Spawn(ramp - 60.0f);
    // The bike settles before the counters are attached, as its first contact after spawning also
    // raises OnGrounded and would count as a landing.
    Run(0.5f);
    int takeOffs = 0;
    int landings = 0;
    bike.bikeEvents.OnTakeOff.Subscribe([&] { ++takeOffs; });
    bike.bikeEvents.OnGrounded.Subscribe([&] { ++landings; });
    bike.SetAccel(1.0f);
    float airborne = 0.0f;
    Run(6.0f, [&] { airborne += bike.bikeIsGrounded ? 0.0f : kFrame; });
    EXPECT_EQ(takeOffs, 1);
    EXPECT_EQ(landings, 1);
    EXPECT_GT(airborne, 0.3f);
    EXPECT_TRUE(bike.bikeIsGrounded);
    // A dot product of 0.99 allows a tilt of about 8 degrees from upright.
    EXPECT_GT(Vector3::Dot(bike.bikeReferences.Rotator->up(), Vector3::up()), 0.99f);
}

TEST_F(BikeOnTestTrack, NeverFallsThroughTheRoadOverALongRun) {
    Tressik& bike = Spawn(20.0f);
    LineFollower driver(bike, track->centreLine(), 20.0f);
    const int roadMask = 1 << GameLayers::Road;
    float lowest = 100.0f;  // the bike's height over the road under it
    Run(150.0f, [&] {
        driver.Drive(30.0f);
        const Vector3 position = bike.transform().position();
        engine::RaycastHit hit;
        // Cast from 20 above the bike and 40 long, the ray still finds the road when the bike is
        // up to 20 below it, which gives a negative height. A miss leaves the lowest value as it
        // was.
        if (engine::Physics::Raycast(position + Vector3::up() * 20.0f, Vector3::down(), hit, 40.0f,
                                     roadMask))
            lowest = std::min(lowest, position.y - hit.point.y);
        ASSERT_GT(position.y, track->description.groundHeight);
    });
    EXPECT_GT(lowest, 0.0f);
    EXPECT_GT(driver.progress(), 2.0f * track->centreLine().length());  // two laps and more
}

TEST_F(BikeOnTestTrack, HardBrakingLeavesSkidMarks) {
    auto* marks = runtime.FindObjectOfType<Quendal::Skidmarks>();
    ASSERT_NE(marks, nullptr);
    Tressik& bike = Spawn(200.0f);
    bike.bikeReferences.skidmarks = marks;
    bike.SetAccel(1.0f);
    Run(3.0f);
    // The zero here ties the marks counted later to the braking alone.
    EXPECT_EQ(marks->strips().markIndex(), 0);  // rolling straight leaves none
    bike.SetAccel(0.0f);
    bike.SetBrake(1.0f);
    Run(0.5f);
    EXPECT_GT(marks->strips().markIndex(), 10);
    EXPECT_GE(bike.skidmarkIndexRear(), 0);
    EXPECT_FALSE(marks->marksMesh().triangles.empty());
    EXPECT_FLOAT_EQ(marks->marksMesh().bounds.size().x, 10000.0f);
}

// A tuning that would divide by zero runs, and a bike missing a part stops with a log line.
TEST_F(BikeOnTestTrack, BadTuningAndMissingPartsDoNotBreakTheBike) {
    struct Case {
        const char* name;
        float maxSpeed, wheelbase;
    };
    const Case cases[] = {{"no top speed", 0.0f, 1.4f}, {"no wheelbase", 40.0f, 0.0f}};
    // Each bike starts 30 further on than the last, at 200, 230 and then 260 for the one with a
    // missing part, so they do not share a spot.
    float distance = 200.0f;
    for (const auto& c : cases) {
        BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
        tuning.settings.maxSpeed = c.maxSpeed;
        tuning.layout.wheelbase = c.wheelbase;
        Tressik& bike = Spawn(distance, tuning);
        distance += 30.0f;
        bike.SetAccel(1.0f);
        bike.SetSteer(1.0f);
        Run(1.0f);
        EXPECT_TRUE(std::isfinite(bike.speedRatio)) << c.name;
        EXPECT_TRUE(std::isfinite(bike.currentLeanAngle())) << c.name;
        EXPECT_TRUE(std::isfinite(bike.transform().position().x)) << c.name;
        EXPECT_TRUE(bike.bikeIsGrounded) << c.name;
    }

    engine::LogCapture log;
    Tressik& broken = Spawn(distance);
    // Cleared after the spawn, so it is the running bike that has to notice the gap and disable
    // itself.
    broken.bikeReferences.FrontWheel = nullptr;
    Run(0.1f);
    EXPECT_FALSE(broken.enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing reference FrontWheel"));
}

// A part destroyed while the bike rides (a crash can take one) stops that bike at its next
// step; the other rides on.
TEST_F(BikeOnTestTrack, APartDestroyedWhileRidingStopsOnlyThatBike) {
    Tressik& broken = Spawn(200.0f);
    Tressik& other = Spawn(240.0f);
    for (Tressik* bike : {&broken, &other}) bike->SetAccel(1.0f);
    Run(0.5f);
    ASSERT_TRUE(broken.enabled());

    engine::LogCapture log;
    engine::Object::Destroy(&broken.bikeReferences.RearWheelParent->gameObject());
    // Read before the run, so a higher speed afterwards shows the other bike still being driven,
    // not merely left enabled.
    const float before = other.velMag;
    Run(0.2f);
    EXPECT_FALSE(broken.enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing reference RearWheelParent"));
    EXPECT_TRUE(other.enabled());
    EXPECT_GT(other.velMag, before);
}

}  // namespace
