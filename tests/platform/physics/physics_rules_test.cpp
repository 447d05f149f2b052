// Pure rules of the physics layer: velocity integration, materials, contact phases, shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider_geometry.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody_motion.h"
#include "tests/platform/math/math_test_support.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Leaves gravity and drag at their defaults, which must have no effect here: the expected values
// in the tests below count only what each test sets.
MotionParameters Free(float mass) {
    MotionParameters p;
    p.mass = mass;
    p.angularDrag = 0.0f;
    return p;
}

struct ForceCase {
    ForceMode mode;
    // The torque test uses the same field for angular velocity.
    Vector3 expected;  // velocity after one step from rest, 2 kg, 10 units along x
};

TEST(PhysicsMotion, ForceModesMatchTheirDefinitions) {
    const ForceCase cases[] = {
        {ForceMode::Force, {0.1f, 0, 0}},         // 10 N / 2 kg * 0.02 s
        {ForceMode::Acceleration, {0.2f, 0, 0}},  // 10 m/s² * 0.02 s
        {ForceMode::Impulse, {5.0f, 0, 0}},       // 10 N·s / 2 kg
        {ForceMode::VelocityChange, {10.0f, 0, 0}},
    };
    for (const ForceCase& c : cases) {
        // Fresh for each case, so that pushes do not add up.
        PendingForces forces;
        forces.AddForce({10.0f, 0, 0}, c.mode);
        const BodyVelocity v = IntegrateVelocity({}, Free(2.0f), forces, kStep);
        EXPECT_TRUE(Near(c.expected, v.linear)) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsMotion, TorqueModesUseInertiaOnlyForForceAndImpulse) {
    MotionParameters p = Free(2.0f);
    // An inverse inertia of 0.5 has the same effect as a mass of 2, so the table matches the one
    // for forces: 10 * 0.5 * 0.02 = 0.1 for Force. Acceleration and VelocityChange leave it out.
    p.inverseInertiaWorld = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
    // Lifts the cap above the largest result, 10, so that it cannot cut it.
    p.maxAngularVelocity = 100.0f;
    const ForceCase cases[] = {
        {ForceMode::Force, {0.1f, 0, 0}},
        {ForceMode::Acceleration, {0.2f, 0, 0}},
        {ForceMode::Impulse, {5.0f, 0, 0}},
        {ForceMode::VelocityChange, {10.0f, 0, 0}},
    };
    for (const ForceCase& c : cases) {
        PendingForces forces;
        forces.AddTorque({10.0f, 0, 0}, c.mode);
        EXPECT_TRUE(Near(c.expected, IntegrateVelocity({}, p, forces, kStep).angular))
            << static_cast<int>(c.mode);
    }
}

TEST(PhysicsMotion, GravityThenDragThenFreezes) {
    MotionParameters p = Free(1.0f);
    p.gravity = {0, -10.0f, 0};
    p.drag = 5.0f;
    p.linearFactor = LinearFactor(RigidbodyConstraints::FreezePositionX);
    // For y, gravity first gives (1 - 0.2) / 1.1 = 0.727; drag first would give 1 / 1.1 - 0.2 =
    // 0.709. The freeze clears x although the body starts with 3.
    const BodyVelocity v = IntegrateVelocity({{3.0f, 1.0f, 2.0f}, {}}, p, {}, kStep);
    // (v + g dt) / (1 + dt drag), x frozen.
    EXPECT_TRUE(Near({0.0f, 0.8f / 1.1f, 2.0f / 1.1f}, v.linear));
}

TEST(PhysicsMotion, AngularSpeedIsCappedAfterDrag) {
    MotionParameters p = Free(1.0f);
    p.angularDrag = 1.0f;
    p.maxAngularVelocity = 7.0f;
    // Drag alone leaves 50 / 1.02 = 49, so the cap cuts it to exactly 7; capping first would end
    // at 7 / 1.02 = 6.86. The second case, about 4.9, stays under the cap and shows only the drag.
    EXPECT_TRUE(Near({0, 7.0f, 0}, IntegrateVelocity({{}, {0, 50.0f, 0}}, p, {}, kStep).angular));
    EXPECT_TRUE(
        Near({0, 5.0f / 1.02f, 0}, IntegrateVelocity({{}, {0, 5.0f, 0}}, p, {}, kStep).angular));
}

TEST(PhysicsMotion, DragIsOneOverOnePlusStepTimesDrag) {
    EXPECT_FLOAT_EQ(1.0f, DragFactor(0.0f, kStep));
    EXPECT_FLOAT_EQ(1.0f / 1.2f, DragFactor(10.0f, kStep));
    // A negative drag counts as none; it must not speed the body up.
    EXPECT_FLOAT_EQ(1.0f, DragFactor(-3.0f, kStep));
}

TEST(PhysicsMotion, ConstraintFactorsFollowTheFlags) {
    const auto c = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                   RigidbodyConstraints::FreezeRotationZ;
    // A factor is 1 for a free axis and 0 for a frozen one, ready to be multiplied into a
    // velocity.
    EXPECT_TRUE(Near({1, 0, 1}, LinearFactor(c)));
    EXPECT_TRUE(Near({0, 1, 0}, AngularFactor(c)));
    EXPECT_TRUE(Near(Vector3::zero(), AngularFactor(RigidbodyConstraints::FreezeRotation)));
    EXPECT_TRUE(
        HasConstraints(RigidbodyConstraints::FreezeAll, RigidbodyConstraints::FreezeRotation));
    // The complement stays within the defined flags: everything but rotation is exactly position,
    // with no stray bits.
    EXPECT_EQ(RigidbodyConstraints::FreezePosition, ~RigidbodyConstraints::FreezeRotation);
}

TEST(PhysicsMaterial, TheHigherCombineModeWins) {
    struct Case {
        PhysicMaterialCombine a, b;
        float expected;
    };
    // With inputs 0.2 and 0.8 the modes give different results: average 0.5, minimum 0.2, multiply
    // 0.16, maximum 0.8. The value therefore tells which mode won, and the cases together fix the
    // order Average, Minimum, Multiply, Maximum from low to high.
    const Case cases[] = {
        {PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.5f},
        {PhysicMaterialCombine::Average, PhysicMaterialCombine::Minimum, 0.2f},
        {PhysicMaterialCombine::Maximum, PhysicMaterialCombine::Multiply, 0.8f},
        {PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Minimum, 0.16f},
    };
    for (const Case& c : cases) {
        // The second field is 0.9 on both sides and must not show up in the combined friction.
        PhysicMaterial a{0.2f, 0.9f, 0.2f, c.a, c.a};
        PhysicMaterial b{0.8f, 0.9f, 0.8f, c.b, c.b};
        const CombinedMaterial m = CombineMaterials(a, b);
        EXPECT_FLOAT_EQ(c.expected, m.friction);
        EXPECT_FLOAT_EQ(c.expected, m.bounciness);
    }
}

TEST(PhysicsContactTracker, PhasesFollowTheTouchingSets) {
    ContactTracker tracker;
    // Given high id first, yet printed as "3-7" below: a pair is stored with its lower id first,
    // so both orders mean the same pair.
    const ColliderPair ab = ColliderPair::Of(7, 3);
    const ColliderPair ac = ColliderPair::Of(3, 9);
    const ColliderPair bc = ColliderPair::Of(7, 9);
    // Each call passes the whole set of pairs touching in that step; the tracker compares it with
    // the set from the call before.
    auto phases = [&](std::vector<ColliderPair> touching) {
        std::vector<std::string> out;
        for (const PairEvent& e : tracker.Update(std::move(touching)))
            out.push_back(std::to_string(e.pair.first) + "-" + std::to_string(e.pair.second) +
                          (e.phase == ContactPhase::Enter  ? " enter"
                           : e.phase == ContactPhase::Stay ? " stay"
                                                           : " exit"));
        return out;
    };
    using Lines = std::vector<std::string>;
    // `ab` is passed twice and out of order, but enters once, and events come sorted by id.
    EXPECT_EQ((Lines{"3-7 enter", "3-9 enter"}), phases({ac, ab, ab}));
    // `ac` is missing from this set and so exits. Phases are mixed in id order, not grouped.
    EXPECT_EQ((Lines{"3-7 stay", "3-9 exit", "7-9 enter"}), phases({bc, ab}));
    EXPECT_EQ((Lines{"3-7 exit", "7-9 exit"}), phases({}));
    EXPECT_EQ((Lines{"3-7 enter"}), phases({ab}));
    // Drops the pairs of collider 3 without an event. Otherwise the empty update below would
    // report "3-7 exit".
    tracker.Forget(3);
    EXPECT_EQ((Lines{}), phases({}));
}

TEST(PhysicsShapes, ShapesScaleAsTheEngineDoes) {
    const Vector3 scale{2.0f, -3.0f, 0.5f};
    ColliderShape box{ColliderShapeKind::Box, {1, 0, 0}, {1, 2, 4}};
    // The centre is scaled before it is placed: 10 + 1 * 2 = 12. Half extents use the size of the
    // scale without its sign: 0.5 * 2, 1 * 3 and 2 * 0.5.
    const WorldShape placedBox = PlaceShape(box, {10, 0, 0}, Quaternion::identity(), scale);
    EXPECT_TRUE(Near({12, 0, 0}, placedBox.position));
    EXPECT_TRUE(Near({1, 3, 1}, placedBox.halfExtents));

    ColliderShape sphere{ColliderShapeKind::Sphere};
    // A sphere takes the largest scale, 3 without its sign, so the default radius 0.5 becomes 1.5.
    EXPECT_FLOAT_EQ(1.5f, PlaceShape(sphere, {}, Quaternion::identity(), scale).radius);

    // The last field, 2, lays the capsule along z: its height takes the z scale, 2 * 0.5 = 1, and
    // its radius the larger of the other two, 0.5 * 3 = 1.5.
    ColliderShape capsule{ColliderShapeKind::Capsule, {}, {}, 0.5f, 2.0f, 2};
    const WorldShape placedCapsule = PlaceShape(capsule, {}, Quaternion::identity(), scale);
    EXPECT_FLOAT_EQ(1.5f, placedCapsule.radius);      // larger of x and y
    EXPECT_FLOAT_EQ(0.0f, placedCapsule.halfHeight);  // height 1 is under 2 r: a sphere
}

TEST(PhysicsShapes, BoundsContainsAndClosestPoint) {
    // Turned by 45 degrees about y, the box points an edge along x, at the square root of 2, about
    // 1.41.
    WorldShape box{ColliderShapeKind::Box, {0, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}};
    const float diagonal = std::sqrt(2.0f);
    EXPECT_TRUE(Near({diagonal, 1, diagonal}, ShapeBounds(box).extents));
    // A point on the surface counts as inside.
    EXPECT_TRUE(ShapeContains(box, {0, 1, 0}));
    EXPECT_TRUE(ShapeContains(box, {1.2f, 0, 0}));  // the corner reaches out to x = 1.41
    EXPECT_FALSE(ShapeContains(box, {1.5f, 0, 0}));
    EXPECT_TRUE(Near({diagonal, 0, 0}, ShapeClosestPoint(box, {5, 0, 0}), 1e-4f));

    // The straight part runs from y = 0 to 2 and the caps add 0.5, so the capsule reaches from
    // -0.5 to 2.5.
    WorldShape capsule{
        ColliderShapeKind::Capsule, {0, 1, 0}, Quaternion::identity(), {}, 0.5f, 1.0f, 1};
    EXPECT_TRUE(Near({0.5f, 1.5f, 0.5f}, ShapeBounds(capsule).extents));
    EXPECT_TRUE(ShapeContains(capsule, {0, 2.5f, 0}));
    // Inside the bounds but outside the round cap: the distance from the cap's centre (0, 2, 0) is
    // about 0.57, more than 0.5.
    EXPECT_FALSE(ShapeContains(capsule, {0.4f, 2.4f, 0}));
    EXPECT_TRUE(Near({0, 2.5f, 0}, ShapeClosestPoint(capsule, {0, 9, 0})));
    EXPECT_TRUE(Near({0.5f, 1.5f, 0}, ShapeClosestPoint(capsule, {3, 1.5f, 0})));
    // A point inside is its own closest point.
    EXPECT_TRUE(Near({0.1f, 1, 0}, ShapeClosestPoint(capsule, {0.1f, 1, 0})));
}

TEST(PhysicsShapes, MeshValidationNamesTheFault) {
    CollisionMesh mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}};
    EXPECT_EQ("", mesh.Validate());
    // Three vertices allow the indices 0 to 2.
    mesh.triangles = {0, 1, 3};
    EXPECT_NE(std::string::npos, mesh.Validate().find("outside the 3 vertices"));
    mesh.triangles = {0, 1};
    EXPECT_NE(std::string::npos, mesh.Validate().find("multiple of 3"));
}

TEST(PhysicsLayers, NamesAndMasks) {
    EXPECT_EQ(2, LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(-1, LayerMask::NameToLayer("Nothing Such"));
    LayerMask::SetLayerName(9, "RulesTestLayer");
    // An unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ((1 << 9) | (1 << 4), LayerMask::GetMask({"RulesTestLayer", "Water", "Nothing Such"}));
    EXPECT_EQ("UI", LayerMask::LayerToName(5));
    // Beyond the 32 layers a mask can hold: the answer is an empty name.
    EXPECT_EQ("", LayerMask::LayerToName(40));
    EXPECT_TRUE(LayerMask(1 << 9).Contains(9));
    // Layer names are static and outlive the test, so the name set above is taken back.
    LayerMask::SetLayerName(9, "");
}

}  // namespace
