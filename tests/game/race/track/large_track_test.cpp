/*
 * Builds a generated track with a very large mesh and checks that collision still works at its far
 * end. The track is made first, then a bike is placed shortly before the end of the loop and
 * simulated for two seconds. Downward rays then look for the fence and the road there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "game/race/track/track.h"
#include "game/race/track/track_builder.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"

namespace {

using engine::Vector3;

// A wavy loop of `count` points, a metre or two apart.
TrackDescription ManyPointTrack(int count, int samplesPerSegment) {
    TrackDescription track;
    track.name = "large";
    track.samplesPerSegment = samplesPerSegment;
    // The circumference is 1.5 m per point: 6000 points make a loop of 9000 m with a radius of
    // about 1432 m.
    const float radius = static_cast<float>(count) * 1.5f / (2.0f * 3.14159265f);
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
        TrackPoint p;
        // The height makes 20 whole waves of 2 m up and down around the circle, so the last point
        // meets the first without a step.
        p.position = {radius * std::cos(a), 2.0f * std::sin(a * 20.0f), radius * std::sin(a)};
        p.width = 14.0f;
        track.points.push_back(p);
    }
    return track;
}

TEST(LargeTrack, ABikeDrivesOnATrackOfSixThousandPoints) {
    engine::Runtime runtime;
    engine::PhysicsWorld world(runtime);
    GameLayers::Register();
    Track& track = TrackBuilder::Build(ManyPointTrack(6000, 30));
    // 30 m before the end lies on the part of the loop with the highest sample indices.
    const TrackSample start = track.centreLine().SampleAt(track.centreLine().length() - 30.0f);
    BikeSpawn spawn;
    spawn.position = start.position;
    // Yaw is measured from +z towards +x, hence x before z, and converted from radians to degrees.
    spawn.heading = std::atan2(start.forward.x, start.forward.z) * 57.29578f;
    Tressik& bike = BikeTemplate::Build(BikeTuningLoader::Load(1).tuning, spawn);
    for (int i = 0; i < 120; ++i) runtime.Step(1.0f / 60.0f);
    // The last fence triangles, far past the first 2^21.
    const Vector3 fenceTop =
        start.position + start.right * (start.width / 2.0f + 0.15f) + Vector3::up() * 5.0f;
    engine::RaycastHit fence;
    // The ray starts 5 m above the road and 0.15 m outside its edge, and reaches 5 m below it.
    EXPECT_TRUE(
        engine::Physics::Raycast(fenceTop, Vector3::down(), fence, 10.0f, 1 << GameLayers::Fence));
    engine::RaycastHit hit;
    // Starting 1 m above the bike, the ray reaches 2 m below it; a bike that had fallen through
    // would find no road.
    EXPECT_TRUE(engine::Physics::Raycast(bike.transform().position() + Vector3::up(),
                                         Vector3::down(), hit, 3.0f, 1 << GameLayers::Road));
}

}  // namespace
