/*
 * Checks how a transform's world values, sibling order and active state follow from its place in
 * the hierarchy. The fixture supplies a new parent and child for each test, and some tests add
 * more objects. One test alternates reads with changes higher up, so that a world value kept too
 * long shows as a wrong result.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"

using namespace engine;

namespace {

// Compares each component within 1e-4, since rotations built from angles leave small rounding
// errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // Members are constructed in the order declared: the runtime first, then the parent, whose
    // transform the child needs.
    Runtime runtime;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent).transform();
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    parent.SetPosition(Vector3(1, 2, 3));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    child.SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child.position(), Vector3(3, 2, 3));  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child.forward(), Vector3(1, 0, 0));
    ExpectNear(child.InverseTransformPoint(child.position()), Vector3(0, 0, 0));
    ExpectNear(parent.InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1));
    // A direction ignores the scale and keeps its length of 1; TransformVector below applies the
    // scale and gives 2. Neither adds the parent's position.
    ExpectNear(parent.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(parent.InverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(parent.TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
}

// The world rotation, the matrix and the inverse are kept between changes and follow every
// change of this transform or a parent, whichever is read first.
TEST_F(TransformTest, KeptWorldValuesFollowChangesInAnyReadingOrder) {
    Transform& grandchild = GameObject::Create("grandchild", &child).transform();
    grandchild.SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(grandchild.forward(), Vector3(0, 0, 1));  // rotation read alone first
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(grandchild.forward(), Vector3(1, 0, 0));
    // First read of the position, right after the rotation was refreshed alone: a current rotation
    // must not make the position count as current.
    ExpectNear(grandchild.position(), Vector3(1, 0, 0));
    const uint64_t pose = grandchild.poseVersion();  // moves on once the pose was read
    child.SetLocalPosition(Vector3(0, 1, 0));        // the rotation stays, the position moves
    EXPECT_NE(pose, grandchild.poseVersion());
    ExpectNear(grandchild.position(), Vector3(1, 1, 0));
    ExpectNear(grandchild.InverseTransformPoint(Vector3(1, 1, 0)), Vector3(0, 0, 0));
    // The inverse was read just before, so a kept copy would be stale now. The point moves along
    // with the parent, from (1,1,0) to (1,1,5).
    parent.SetPosition(Vector3(0, 0, 5));
    ExpectNear(grandchild.InverseTransformPoint(Vector3(1, 1, 5)), Vector3(0, 0, 0));
    ExpectNear(grandchild.forward(), Vector3(1, 0, 0));
    parent.SetRotation(Quaternion::identity());
    // Without the yaw the offsets simply add up: (0,0,5) + (0,1,0) + (0,0,1).
    ExpectNear(grandchild.position(), Vector3(0, 1, 6));
    ExpectNear(grandchild.forward(), Vector3(0, 0, 1));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    parent.SetPosition(Vector3(10, 0, 0));
    Transform& other = GameObject::Create("other").transform();
    other.SetPosition(Vector3(1, 1, 1));
    // Keeping the world pose rewrites the local one: x becomes 1 - 10 = -9. Detaching with false
    // below keeps that local value, which then becomes the world position.
    other.SetParent(&parent, true);
    ExpectNear(other.position(), Vector3(1, 1, 1));
    ExpectNear(other.localPosition(), Vector3(-9, 1, 1));
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), Vector3(-9, 1, 1));
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& second = GameObject::Create("second", &parent).transform();
    Transform& third = GameObject::Create("third", &parent).transform();
    EXPECT_EQ(third.GetSiblingIndex(), 2);
    // The order goes from child, second, third to third, child, second, which puts child at 1.
    // Moving second to 0 then shifts the others without changing the count.
    third.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(child.GetSiblingIndex(), 1);
    second.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(parent.childCount(), 3);
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
    parent.SetPosition(Vector3(1, 0, 0));
    // Turns both the position about the origin, (1,0,0) to (0,0,-1), and the transform itself, so
    // forward goes from +z to +x.
    parent.RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(parent.position(), Vector3(0, 0, -1));
    ExpectNear(parent.forward(), Vector3(1, 0, 0));
    parent.LookAt(Vector3(0, 0, 5));
    ExpectNear(parent.forward(), Vector3(0, 0, 1));
    parent.Rotate(Vector3(0, 90, 0));
    ExpectNear(parent.forward(), Vector3(1, 0, 0));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    struct Probe : Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    Transform& loose = GameObject::Create("loose").transform();
    Probe& probe = loose.gameObject().AddComponent<Probe>();
    parent.gameObject().SetActive(false);
    // The parent is already inactive and the object's own flag is not touched, so the move alone
    // must trigger OnDisable, and just once.
    loose.SetParent(&parent);
    EXPECT_FALSE(loose.gameObject().activeInHierarchy());
    EXPECT_EQ(probe.disables, 1);
}

}  // namespace
