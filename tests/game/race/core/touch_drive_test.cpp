#include <gtest/gtest.h>

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/drivers/kart_input.h"
#include "platform/physics/rigidbody.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

// The touch-drive scheme rides forward: a bike left facing across or against the road (a
// spin, a respawn) turns round and rides on instead of backing away along the track with the
// wrong way up.
TEST(TouchDriveTest, ABikeFacingTheWrongWayTurnsRoundAndRidesOn) {
    for (const float turn : {90.0f, 135.0f, 180.0f, -120.0f}) {
        SCOPED_TRACE(testing::Message() << "turned " << turn << " degrees");
        RaceSceneSettings settings;
        settings.autopilot = false;
        RaceFixture fixture(settings, 11);
        fixture.data->_player->controlType = ControlType::TiltAutoGas;
        ASSERT_TRUE(fixture.RunToStart());
        Tressik& bike = *fixture.race().player->m_controller;
        const Ferrowin::KartInput& input = *fixture.race().player->m_input;
        fixture.RunUntil([] { return false; }, 8.0f);
        bike.bikeReferences.Rotator->Rotate(engine::Vector3::up(), turn, engine::Space::World);
        bike.bikeReferences.BikeRb->SetVelocity(engine::Vector3::zero());
        const float from = input.totalDistance;
        fixture.RunUntil([] { return false; }, 6.0f);
        EXPECT_FALSE(fixture.race().isWrongWay);
        EXPECT_GT(bike.localBikeVelocity().z, 15.0f);
        EXPECT_GT(input.totalDistance - from, 30.0f);
    }
}

}  // namespace
