#include <cmath>
#include <vector>

#include "game/race/route/basic_waypoint.h"
#include "tests/game/race/drivers/driver_track_fixture.h"

TEST_F(DriverOnTestTrack, AutopilotDrivesFiveLapsWithProgressContinuousAcrossTheLine) {
    UseControlType(ControlType::TiltAutoGas);  // the autopilot steers, the throttle is full
    CarInput& driver = SpawnPlayer();
    std::vector<int> reported;
    driver.lapAdded.Subscribe([&](int lap) { reported.push_back(lap); });

    float widest = 0.0f;
    for (const auto& waypoint : route->Waypoints) widest = std::max(widest, waypoint->radius);
    // Switching waypoints moves the estimate by up to two arrival radii; a lap slip would
    // move it by a whole lap.
    const float allowedJump = 2.0f * widest + 2.0f;
    float previous = driver.totalDistance;
    float biggestJump = 0.0f;
    Run(400.0f, [&] {
        biggestJump = std::max(biggestJump, std::fabs(driver.totalDistance - previous));
        previous = driver.totalDistance;
        return driver.lapCount < 6;
    });

    EXPECT_EQ(driver.lapCount, 6);
    EXPECT_EQ(reported, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_LT(biggestJump, allowedJump);
    // Lap six begins at the last waypoint, one segment short of five full laps.
    EXPECT_NEAR(driver.totalDistance, 5.0f * route->Length, route->Length / 20.0f);
}
