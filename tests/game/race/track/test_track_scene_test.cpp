/*
 * Loads the test track scene and probes its geometry with rays at known places. Each case fires
 * one ray that can hit a single layer and compares the hit point and the layer of the object with
 * fixed expectations. The coordinates are tied to the shape of the track, so changing its layout
 * means changing the table too.
 */
#include <gtest/gtest.h>

#include "game/app/shared/game_layers.h"
#include "game/bike/skidmarks.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

TEST(TestTrackScene, BuildsRoadFencesRampSlopeAndGroundOnTheirLayers) {
    engine::Runtime runtime;
    engine::PhysicsWorld world(runtime);
    TestTrackScene::Register(runtime.scenes());
    ASSERT_NE(runtime.scenes().LoadScene(TestTrackScene::Name), nullptr);
    runtime.Step(0.02f);
    const Track* track = runtime.FindObjectOfType<Track>();
    ASSERT_NE(track, nullptr);
    EXPECT_NE(runtime.FindObjectOfType<Quendal::Skidmarks>(), nullptr);
    // The rays below build their masks from these constants, so the layer name has to resolve to
    // the same number.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Fence"), GameLayers::Fence);

    struct Case {
        const char* name;
        Vector3 origin, direction;
        int layer;
        Vector3 expectedPoint;
    };
    const TrackSample rampStart =
        track->centreLine().SampleAt(track->description.ramps[0].distance);
    // The point lies 7.9 m along the ramp and 10 m above its start. The expected hit is 0.99 m
    // above the road, a rise of about 1 in 8: 7.9 / 8 = 0.9875.
    const Vector3 rampTop = rampStart.position + rampStart.forward * 7.9f + Vector3(0, 10, 0);
    const Case cases[] = {
        {"road on the start straight", {0, 10, 30}, Vector3::down(), GameLayers::Road, {0, 0, 30}},
        {"fence right of the straight",
         {0, 0.5f, 30},
         Vector3::right(),
         GameLayers::Fence,
         {7, 0.5f, 30}},
        {"fence left of the straight",
         {0, 0.5f, 30},
         Vector3::left(),
         GameLayers::Fence,
         {-7, 0.5f, 30}},
        {"ground inside the loop",
         {100, 10, 0},
         Vector3::down(),
         GameLayers::Ground,
         {100, -0.5f, 0}},
        {"the crest of the slope",
         {200, 20, 50},
         Vector3::down(),
         GameLayers::Road,
         {200, 8.5f, 50}},
        {"the ramp's lip", rampTop, Vector3::down(), GameLayers::Road,
         rampTop - Vector3(0, 10 - 0.99f, 0)},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        // The mask lets the ray pass through other layers, so a miss means that the surface is
        // absent or on the wrong layer. The ramp shares the road's layer, and only the hit height
        // tells the two apart.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 50.0f, 1 << c.layer)) << c.name;
        EXPECT_NEAR(hit.point.x, c.expectedPoint.x, 0.05f) << c.name;
        EXPECT_NEAR(hit.point.y, c.expectedPoint.y, 0.05f) << c.name;
        EXPECT_NEAR(hit.point.z, c.expectedPoint.z, 0.05f) << c.name;
        EXPECT_EQ(hit.collider->gameObject().layer(), c.layer) << c.name;
    }
}

}  // namespace
