/*
 * Checks the lap count, the target waypoint and the distance that KartInput keeps while a racer
 * follows a route, along with its start-up and its car stats. Drive places the racer at a list of
 * positions and calls the two progress methods itself, so no physics or timing is involved. The
 * routes come from RouteTest: Square is a loop with 10 m sides, Straight an open chain.
 */
#include "tests/game/race/route/route_fixture.h"

#include "game/bike/tressik.h"
#include "game/race/drivers/kart_input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Vector3;

namespace {

// A racer without physics, moved by hand from waypoint to waypoint.
class KartLapTest : public RouteTest {
protected:
    // Also stores the bike in the fixture, where Drive sets its finish flag and the stats test
    // reads its settings.
    Ferrowin::KartInput& Racer() {
        engine::GameObject& racer = engine::GameObject::Create("Racer");
        bike = &racer.AddComponent<Tressik>();
        return racer.AddComponent<Ferrowin::KartInput>();
    }

    // The first two fields are set before a step; the other three are expected after it.
    struct Visit {
        Vector3 position;
        bool finished;
        int lapCount;
        int targetOrder;  // -1: past the end of the chain
        float totalDistance;
    };

    void Drive(WayPointController& route, const std::vector<Visit>& visits) {
        Ferrowin::KartInput& kart = Racer();
        kart.StartGame(&route, 0.0f, nullptr);
        for (size_t i = 0; i < visits.size(); ++i) {
            const Visit& v = visits[i];
            kart.transform().SetPosition(v.position);
            bike->finish = v.finished;
            // The target is moved on first, so that the distance is worked out from the new target
            // and lap count.
            kart.GetNextTargetPoint();
            kart.UpdateDistanceTravel();
            EXPECT_EQ(kart.lapCount, v.lapCount) << "visit " << i;
            EXPECT_EQ(kart.targetPoint ? kart.targetPoint->order : -1, v.targetOrder)
                << "visit " << i;
            EXPECT_NEAR(kart.totalDistance, v.totalDistance, 1e-4f) << "visit " << i;
        }
    }

    Tressik* bike = nullptr;
};

}  // namespace

// The lap is counted on reaching the last waypoint, 10 m before the start. The distance there is
// 40 for the counted lap less the 10 still to go, so 30 follows 20 without a jump. After the
// finish the wrap leaves lapCount at 2, and the same sum gives 30 again.
TEST_F(KartLapTest, ALoopCountsALapWhenTheTargetWrapsToTheStart) {
    Drive(Square(), {
                        {{0, 0, 0}, false, 1, 1, 0},
                        {{5, 0, 0}, false, 1, 1, 5},  // outside the arrival radius
                        {{10, 0, 0}, false, 1, 2, 10},
                        {{10, 0, 10}, false, 1, 3, 20},
                        {{0, 0, 10}, false, 2, 0, 30},  // continuous across the wrap
                        {{0, 0, 5}, false, 2, 0, 35},
                        {{0, 0, 0}, false, 2, 1, 40},
                        {{10, 0, 0}, false, 2, 2, 50},
                        {{10, 0, 10}, true, 2, 3, 60},
                        {{0, 0, 10}, true, 2, 0, 30},  // finished: no lap for the wrap
                    });
}

// At the last waypoint, at 30 m, no target is left to measure from, so the distance stays at the
// 10 of the visit before.
TEST_F(KartLapTest, AnOpenRouteCountsALapWhenTheChainRunsOut) {
    Drive(Straight(), {
                          {{0, 0, 0}, false, 1, 1, 0},
                          {{0, 0, 10}, false, 1, 2, 10},
                          {{0, 0, 30}, false, 2, -1, 10},  // the last values stay
                          {{0, 0, 50}, false, 2, -1, 10},
                      });
}

TEST_F(KartLapTest, StartGameBindsTheRacerToTheFirstWaypoints) {
    WayPointController& route = Square();
    Ferrowin::KartInput& kart = Racer();
    // Created as a child of the racer, so the null parent below shows that StartGame detached it.
    engine::GameObject& marker = engine::GameObject::Create("Marker", &kart.transform());
    kart.minimapObj = &marker;
    kart.StartGame(&route, 2.0f, nullptr);
    EXPECT_EQ(kart.targetPoint.get(), route.Waypoints[0].get());
    // Target and saved waypoint are the same until the first arrival.
    EXPECT_EQ(kart.savedPoint.get(), route.Waypoints[0].get());
    EXPECT_EQ(kart.nextPoint.get(), route.Waypoints[1].get());
    // The argument of 2 is scaled by 0.3.
    EXPECT_FLOAT_EQ(kart.aiRightTarget, 0.6f);
    EXPECT_GE(kart._carIndex, 0);
    EXPECT_LE(kart._carIndex, 3);
    EXPECT_EQ(marker.transform().parent(), nullptr);
    EXPECT_FALSE(marker.activeSelf());
    // Set by hand so that StartRace has something to clear.
    kart.useWheelieAnim = true;
    kart.StartRace();
    EXPECT_TRUE(kart.isStart);
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_FALSE(kart.useWheelieAnim);
}

TEST_F(KartLapTest, CarStatsSetTheBikesTopSpeedAndAcceleration) {
    Ferrowin::KartInput& kart = Racer();
    kart.SetCarStats(60, 80, 5, 5, 1);
    EXPECT_FLOAT_EQ(bike->bikeSettings.maxSpeed, 60.0f);
    EXPECT_FLOAT_EQ(bike->bikeSettings.acceleration, 10.0f);
    // Scales the base stats, 60 and 10, by a half.
    kart.SetCarStatsRealTime(0.5f);
    EXPECT_FLOAT_EQ(bike->bikeSettings.maxSpeed, 30.0f);
    EXPECT_FLOAT_EQ(bike->bikeSettings.acceleration, 5.0f);
    kart.scaleSpeed = 0.9f;
    // Starts again from the base speed, not from the halved one: 60 * 2 * 0.9 = 108.
    kart.FakeSpeed(2.0f);
    EXPECT_FLOAT_EQ(bike->bikeSettings.maxSpeed, 108.0f);
}

TEST_F(KartLapTest, ARacerWithoutABikeOnlyKeepsItsPlace) {
    WayPointController& route = Square();
    auto& kart = engine::GameObject::Create("Racer").AddComponent<Ferrowin::KartInput>();
    kart.StartGame(&route, 0.0f, nullptr);
    kart.targetAccel = 1.0f;
    // Longer than the 4 s stuck limit at full throttle, yet without a bike no idle time builds up.
    runtime.Run(5.0f);
    kart.GetNextTargetPoint();
    EXPECT_EQ(kart.targetPoint->order, 1);
    EXPECT_EQ(kart.timeIdleCount, 0.0f);
}
