#include "desktop/gl_draw_order.h"

#include <gtest/gtest.h>

#include "platform/render/primitive_meshes.h"

using engine::Matrix4x4;
using engine::MeshDraw;
using engine::Vector3;

namespace {

MeshDraw At(const engine::MeshPtr& mesh, const Vector3& position, const Vector3& camera) {
    MeshDraw draw;
    draw.mesh = mesh;
    draw.localToWorld = Matrix4x4::Translate(position);
    draw.distance = Vector3::Distance(camera, position);
    return draw;
}

// A camera over a road and a larger ground, with bikes near and far: the bikes near to far,
// then the road, then the ground; blended draws far to near.
TEST(GlDrawOrderTest, NearToFarThenWhatTheCameraStandsOverSmallestFirst) {
    const Vector3 camera(0, 2, -5);
    const auto box = engine::PrimitiveMeshes::Box({1, 1, 1});
    const std::vector<MeshDraw> draws = {
        At(engine::PrimitiveMeshes::Plane(400, 400), {0, -0.1f, 150}, camera),  // ground
        At(box, {0, 0, 30}, camera),
        At(engine::PrimitiveMeshes::Plane(20, 300), {0, 0, 140}, camera),  // road
        At(box, {1, 0, 3}, camera),
        At(box, {-2, 0, 12}, camera),
    };
    GlDrawOrder order;
    const auto& opaque = order.Opaque(draws, camera);
    ASSERT_EQ(5u, opaque.size());
    const std::vector<const MeshDraw*> expected = {&draws[3], &draws[4], &draws[1], &draws[2],
                                                   &draws[0]};
    EXPECT_EQ(expected, opaque);

    const std::vector<MeshDraw> marks = {At(box, {0, 0, 3}, camera), At(box, {0, 0, 20}, camera),
                                         At(box, {0, 0, 9}, camera)};
    const std::vector<const MeshDraw*> farFirst = {&marks[1], &marks[2], &marks[0]};
    EXPECT_EQ(farFirst, order.Blended(marks));
}

}  // namespace
