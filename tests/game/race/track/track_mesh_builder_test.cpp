/*
 * These tests build whole track meshes from small hand-written descriptions and compare the
 * geometry with figures that can be worked out on paper. Straight supplies a 20 m road along z
 * that tests alter before building, and FaceNormal turns a triangle's winding into a direction, so
 * the checks cover facing as well as position. Looped tracks are tested on the sampled centre line
 * alone, without meshes.
 */
#include <gtest/gtest.h>

#include "game/race/track/track_mesh_builder.h"
#include "platform/math/mathf.h"

namespace {

using engine::Vector3;

// Three points 10 apart on the z axis, each 10 wide, so the road spans x from -5 to 5 and z from 0
// to 20.
TrackDescription Straight(float banking = 0.0f) {
    TrackDescription track;
    track.looped = false;
    track.samplesPerSegment = 4;
    track.points = {{{0, 0, 0}, 10, banking}, {{0, 0, 10}, 10, banking}, {{0, 0, 20}, 10, banking}};
    return track;
}

// The sign comes from the vertex order: swapping two corners of a road triangle would turn its
// normal from y = 1 to y = -1.
Vector3 FaceNormal(const MeshData& mesh, size_t triangle) {
    const Vector3& a = mesh.positions[mesh.triangles[triangle * 3]];
    const Vector3& b = mesh.positions[mesh.triangles[triangle * 3 + 1]];
    const Vector3& c = mesh.positions[mesh.triangles[triangle * 3 + 2]];
    return Vector3::Normalize(Vector3::Cross(b - a, c - a));
}

TEST(TrackMeshBuilder, RoadFacesUpAcrossItsWidth) {
    const TrackMeshes meshes = TrackMeshBuilder::Build(Straight());
    EXPECT_NEAR(meshes.centreLine.length(), 20.0f, 1e-3f);
    // Without this check an empty road would pass the loop below, which would have nothing to
    // test.
    ASSERT_FALSE(meshes.road.triangles.empty());
    for (size_t t = 0; t < meshes.road.triangles.size() / 3; ++t)
        EXPECT_GT(FaceNormal(meshes.road, t).y, 0.999f) << t;
    EXPECT_NEAR(meshes.road.bounds.min().x, -5.0f, 1e-4f);
    EXPECT_NEAR(meshes.road.bounds.max().x, 5.0f, 1e-4f);
    // Ground reaches past the fences by the margin, at its height.
    EXPECT_NEAR(meshes.ground.bounds.max().x, 5.3f + 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(meshes.ground.bounds.center.y, -0.5f);
}

TEST(TrackMeshBuilder, BankingLiftsTheRightEdge) {
    const TrackMeshes meshes = TrackMeshBuilder::Build(Straight(10.0f));
    const Vector3 left = meshes.road.positions[0];
    const Vector3 right = meshes.road.positions[1];
    // Across a width of 10, a banking of 10 degrees lifts the right edge by 10 * sin(10°), about
    // 1.74, and tips the up vector towards negative x.
    EXPECT_NEAR(right.y - left.y, 10.0f * engine::Mathf::Sin(10.0f * engine::Mathf::Deg2Rad),
                1e-4f);
    EXPECT_LT(meshes.centreLine.samples[0].up.x, 0.0f);
}

TEST(TrackMeshBuilder, LoopClosesOnItsStart) {
    TrackDescription track;
    track.points = {{{0, 0, 0}}, {{50, 0, 50}}, {{0, 0, 100}}, {{-50, 0, 50}}};
    const TrackCentreLine line = TrackMeshBuilder::SampleCentreLine(track);
    ASSERT_GE(line.samples.size(), 2u);
    EXPECT_EQ(line.samples.back().position, line.samples.front().position);
    const TrackSample a = line.SampleAt(3.0f);
    // One full length further on must give the same point, so distances past the end wrap round.
    const TrackSample b = line.SampleAt(line.length() + 3.0f);
    EXPECT_EQ(a.position, b.position);
}

TEST(TrackMeshBuilder, RampRisesToItsHeightAndEndsInADrop) {
    TrackDescription track = Straight();
    track.ramps = {{5.0f, 8.0f, 1.0f, 6.0f}, {15.0f, 8.0f, 1.0f, 6.0f}};  // the second runs off
    const TrackMeshes meshes = TrackMeshBuilder::Build(track);
    ASSERT_FALSE(meshes.ramps.positions.empty());
    EXPECT_NEAR(meshes.ramps.bounds.max().y, 1.005f, 1e-4f);
    // The first ramp starts at 5 and is 8 long, ending at 13. The second would end at 23 on a road
    // of 20, so nothing of it may appear in the bounds.
    EXPECT_NEAR(meshes.ramps.bounds.max().z, 13.0f, 1e-3f);
    EXPECT_NEAR(meshes.ramps.bounds.min().z, 5.0f, 1e-3f);
    // The drop is the upright face at the far end, the one whose normal points along +z.
    bool drop = false;
    for (size_t t = 0; t < meshes.ramps.triangles.size() / 3; ++t)
        drop = drop || FaceNormal(meshes.ramps, t).z > 0.999f;
    EXPECT_TRUE(drop);
}

TEST(TrackMeshBuilder, TooFewPointsBuildNothing) {
    TrackDescription track;
    track.points = {{{0, 0, 0}}};
    const TrackMeshes meshes = TrackMeshBuilder::Build(track);
    EXPECT_TRUE(meshes.road.positions.empty());
    EXPECT_TRUE(meshes.ground.positions.empty());
}

}  // namespace
