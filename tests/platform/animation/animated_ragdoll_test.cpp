/*
 * Drives a humanoid rig with an AnimatedRagdoll through real physics steps. Throw builds the
 * rider, Run advances the simulation, and the tests switch between free fall and animator control,
 * then compare the bones with the physics bodies. Positions are checked with tolerances because
 * they come out of a simulation. The last test checks on its own the conversion from two rotations
 * to an angular velocity.
 */
#include "platform/animation/animated_ragdoll.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/rigidbody.h"
#include "tests/platform/physics/physics_test_support.h"

namespace engine {
namespace {

using B = HumanBodyBones;
using physics_test::Floor;

// The ragdoll's bodies get a layer of their own, so that the tests can switch off collisions among
// them without losing the floor.
constexpr int kPuppetLayer = 12;

// The references point at objects the scene owns, so they are valid only while the test's runtime
// and the rider exist.
struct Thrown {
    GameObject& root;
    HumanoidRig rig;
    Animator& animator;
    AnimatedRagdoll& ragdoll;
};

Thrown Throw(const Vector3& at) {
    // The scope stays open until the function returns, so the animator and layer are assigned to
    // the ragdoll before it closes.
    BuildScope batch;
    GameObject& root = GameObject::Create("rider");
    root.transform().SetPosition(at);
    HumanoidRig rig = HumanoidRig::Build(root.transform(), 0);
    Animator& animator = root.AddComponent<Animator>();
    animator.SetAvatar(rig);
    auto controller = std::make_shared<AnimatorController>();
    // The single state has a null clip, so the animated pose is the rest pose. The standing test
    // relies on that for its head height of 1.61.
    controller->states.push_back({"Stand", nullptr, 1.0f, "", {}});
    animator.controller = controller;
    auto& ragdoll = root.AddComponent<AnimatedRagdoll>();
    ragdoll.animator = &animator;
    ragdoll.puppetLayer = kPuppetLayer;
    return {root, rig, animator, ragdoll};
}

class AnimatedRagdollTest : public physics_test::PhysicsTest {
protected:
    void Run(float seconds) {
        // A started step is run in full: 0.05 seconds gives three steps of 0.02, at t = 0, 0.02
        // and 0.04.
        for (float t = 0.0f; t < seconds; t += 1.0f / 50.0f) runtime.Step(1.0f / 50.0f);
    }
};

TEST_F(AnimatedRagdollTest, AThrownRagdollFallsHeldTogetherAndComesToRestLying) {
    world.IgnoreLayerCollision(kPuppetLayer, kPuppetLayer);
    Floor();
    Thrown t = Throw({0.0f, 0.5f, 0.0f});
    Run(0.05f);
    ASSERT_EQ(11u, t.ragdoll.bodies().size());
    for (const auto& body : t.ragdoll.bodies()) {
        body->SetVelocity({0.0f, 0.0f, 6.0f});
        // Not all bodies need a joint, since one has to be the root of the chain, so a missing
        // joint is passed over.
        if (auto* joint = body->GetComponent<CharacterJoint>()) {
            EXPECT_TRUE(joint->connected());
        }
    }
    t.ragdoll.SwitchToFreeFall(true);
    t.ragdoll.FadeMuscles(0.1f, 0.8f, 0.1f);
    Run(4.0f);

    EXPECT_TRUE(t.ragdoll.freeFall());
    EXPECT_NEAR(0.1f, t.ragdoll.musclePower, 1e-4f);
    EXPECT_NE(LyingState::None, t.ragdoll.GetLyingState());
    EXPECT_LT(t.ragdoll.LimbsVelocity(true), 0.3f);
    EXPECT_TRUE(t.ragdoll.GroundProbe(1 << 0, 0.5f));
    EXPECT_FALSE(t.ragdoll.GroundProbe(1 << 9, 0.5f));  // nothing on that layer
    // Joints hold: the shin still hangs from the knee.
    const Vector3 knee = t.ragdoll.body(B::LeftUpperLeg)
                             ->transform()
                             .TransformPoint(HumanoidRig::RestOffset(B::LeftLowerLeg));
    // The knee is computed from the thigh's body and compared with the shin's own position; a
    // joint that had pulled apart would show as a gap of 5 cm or more.
    EXPECT_LT(Vector3::Distance(knee, t.ragdoll.body(B::LeftLowerLeg)->transform().position()),
              0.05f);
    // The bones show the bodies.
    EXPECT_LT(Vector3::Distance(t.rig.bone(B::Head)->position(),
                                t.ragdoll.body(B::Head)->transform().position()),
              0.02f);
    EXPECT_LT(t.ragdoll.body(B::Hips)->transform().position().y, 0.4f);
}

TEST_F(AnimatedRagdollTest, StandingUpBlendsFromTheLyingPoseToTheAnimatedOne) {
    world.IgnoreLayerCollision(kPuppetLayer, kPuppetLayer);
    Floor();
    Thrown t = Throw({2.0f, 0.3f, 0.0f});
    Run(0.05f);
    t.ragdoll.SwitchToFreeFall(true);
    t.ragdoll.FadeMuscles(0.0f, 0.1f);
    Run(3.0f);
    // Taken before the switch, as the starting point the blend must leave gradually. Two steps
    // later the head may be at most 0.3 away, so a jump straight to the standing pose would fail.
    const Vector3 lyingHead = t.rig.bone(B::Head)->position();
    t.ragdoll.SwitchToAnimator();
    t.ragdoll.StandUpBlend(0.0f, 0.8f, 0.7f);
    EXPECT_TRUE(t.ragdoll.animatorControl());
    EXPECT_FALSE(t.ragdoll.freeFall());
    EXPECT_NEAR(0.0f, t.root.transform().position().y, 0.05f);  // on the ground under the hips
    Run(0.04f);
    EXPECT_LT(Vector3::Distance(lyingHead, t.rig.bone(B::Head)->position()), 0.3f);
    Run(1.0f);
    // At zero the ragdoll has no more share in the pose, so the bones show the animation alone.
    EXPECT_FLOAT_EQ(0.0f, t.ragdoll.ragdollBlend);
    EXPECT_NEAR(0.8f, t.ragdoll.musclePower, 1e-4f);
    // Standing in the rest pose, the head is up where it belongs and the bodies follow.
    EXPECT_NEAR(1.61f, t.rig.bone(B::Head)->position().y, 0.02f);
    EXPECT_LT(Vector3::Distance(t.rig.bone(B::Head)->position(),
                                t.ragdoll.body(B::Head)->transform().position()),
              0.05f);
}

TEST(AnimatedRagdollRulesTest, AngularVelocityTurnsOneRotationIntoTheOtherTheShortWay) {
    Runtime runtime;  // its fixed step
    const Quaternion from = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion to = Quaternion::Euler(0.0f, 40.0f, 0.0f);
    const Vector3 w = AnimatedRagdoll::QuaternionToAngularVelocity(from, to);
    // Turning 30 degrees, about 0.524 radians, within one fixed step of 0.02 seconds takes about
    // 26.2 radians per second around y.
    EXPECT_NEAR(30.0f * Mathf::Deg2Rad / 0.02f, w.y, 1e-2f);
    EXPECT_NEAR(0.0f, w.x, 1e-4f);
    const Vector3 back = AnimatedRagdoll::QuaternionToAngularVelocity(to, from);
    EXPECT_NEAR(-w.y, back.y, 1e-2f);
    // Equal rotations leave no axis to turn around, so the result must be exactly zero and not a
    // NaN.
    EXPECT_EQ(Vector3::zero(), AnimatedRagdoll::QuaternionToAngularVelocity(to, to));
}

}  // namespace
}  // namespace engine
