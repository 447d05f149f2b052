// Bodies in a running world: forces, drag, gravity, kinematic mode, freezes, poses.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "tests/platform/physics/physics_test_support.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

class PhysicsRigidbody : public PhysicsTest {};

// With 2 kg and a step of 0.02 s, a push of 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02 =
// 0.2 as an acceleration, 10 / 2 = 5 as an impulse and 10 as a velocity change. Gravity is off so
// that nothing else adds to it.
TEST_F(PhysicsRigidbody, ForceModesGiveTheirVelocityAfterOneStep) {
    struct Case {
        ForceMode mode;
        float expected;
    };
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Rigidbody& body = DynamicBox("body", {0, 10, 0}, 2.0f);
        body.SetUseGravity(false);
        body.AddForce({10.0f, 0, 0}, c.mode);
        EXPECT_TRUE(Near(Vector3::zero(), body.velocity())) << "forces wait for the step";
        Steps(1);
        EXPECT_TRUE(Near({c.expected, 0, 0}, body.velocity())) << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_TRUE(Near({c.expected, 0, 0}, body.velocity())) << "forces act once";
        // The next case puts its body in the same place, where the two would collide.
        Object::DestroyImmediate(&body.gameObject());
    }
}

TEST_F(PhysicsRigidbody, GravityAndDragShapeTheFall) {
    Rigidbody& falling = DynamicBox("falling", {0, 50, 0});
    Rigidbody& floating = DynamicBox("floating", {5, 50, 0});
    floating.SetUseGravity(false);
    Rigidbody& dragged = DynamicBox("dragged", {10, 50, 0});
    dragged.SetDrag(2.0f);
    Steps(10);
    // Ten steps of 0.02 s make 0.2 s of fall, so the speed is 1.962 downwards.
    EXPECT_TRUE(Near({0, -9.81f * 0.2f, 0}, falling.velocity(), 1e-4f));
    EXPECT_TRUE(Near(Vector3::zero(), floating.velocity()));
    EXPECT_FLOAT_EQ(50.0f, floating.transform().position().y);
    float v = 0.0f;
    // Repeats the step's own order: gravity is added first, then the sum is divided by 1 + 0.02 *
    // 2 = 1.04. The first step gives -0.1962 / 1.04, about -0.1887. Damping before adding gravity
    // would end at another speed.
    for (int i = 0; i < 10; ++i) v = (v - 9.81f * kStep) / (1.0f + kStep * 2.0f);
    EXPECT_NEAR(v, dragged.velocity().y, 1e-5f);
    EXPECT_LT(falling.transform().position().y, 50.0f);
}

TEST_F(PhysicsRigidbody, AngularVelocityIsCappedAtItsMaximum) {
    Rigidbody& body = DynamicBox("spinner", {0, 10, 0});
    body.SetUseGravity(false);
    // Without drag, the speed read after the step is the cap itself and not a damped value.
    body.SetAngularDrag(0.0f);
    body.SetAngularVelocity({0, 100.0f, 0});
    Steps(1);
    // No maximum has been set yet, so 7 rad/s is the default cap.
    EXPECT_NEAR(7.0f, body.angularVelocity().magnitude(), 1e-4f);
    body.SetMaxAngularVelocity(30.0f);
    // The raised cap does not bring back the 100 asked for earlier; a new push is needed, and this
    // one goes far past 30.
    body.AddTorque({0, 1000.0f, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(30.0f, body.angularVelocity().magnitude(), 1e-3f);
}

TEST_F(PhysicsRigidbody, KinematicBodiesIgnoreForcesAndLeaveAtRest) {
    Rigidbody& body = DynamicBox("body", {0, 10, 0});
    body.SetVelocity({1, 2, 3});
    Steps(1);
    body.SetIsKinematic(true);
    // Neither this push nor the velocity set next may move the body, and neither may be stored up
    // for when it turns dynamic again.
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    body.SetVelocity({5, 5, 5});
    const Vector3 held = body.transform().position();
    Steps(5);
    EXPECT_TRUE(Near(held, body.transform().position()));

    body.SetIsKinematic(false);
    // The velocity from before the kinematic spell, {1, 2, 3}, does not come back either.
    EXPECT_TRUE(Near(Vector3::zero(), body.velocity()));
    // With gravity off, any speed after the next step could come only from a leftover push.
    body.SetUseGravity(false);
    Steps(1);
    EXPECT_TRUE(Near(Vector3::zero(), body.velocity()));

    // Velocities set after leaving are kept (a paused body getting its motion back).
    body.SetIsKinematic(true);
    body.SetIsKinematic(false);
    body.AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_TRUE(Near({4, 0, 0}, body.velocity()));
}

// The pusher advances 0.05 m a step and ends at x = 1, its front face at 1.5. The unit box starts
// with a gap of 0.2 m and cannot overlap the pusher, so its centre has to end beyond 2.
TEST_F(PhysicsRigidbody, KinematicMovePositionPushesDynamicBodies) {
    Rigidbody& pusher = DynamicBox("pusher", {0, 0.5f, 0});
    pusher.SetIsKinematic(true);
    Rigidbody& pushed = DynamicBox("pushed", {1.2f, 0.5f, 0});
    pushed.SetUseGravity(false);
    for (int i = 1; i <= 20; ++i) {
        // The target is absolute and worked out from i, so rounding does not pile up over the
        // twenty moves.
        pusher.MovePosition({0.05f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_TRUE(Near({1.0f, 0.5f, 0}, pusher.transform().position()));
    EXPECT_GT(pushed.transform().position().x, 2.0f);
}

// X and all rotation are frozen while y and z stay free: the body must still fall to the floor and
// slide along z.
TEST_F(PhysicsRigidbody, FrozenAxesDoNotMove) {
    Floor();
    Rigidbody& body = DynamicBox("body", {0, 3, 0});
    body.SetConstraints(RigidbodyConstraints::FreezePositionX |
                        RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({5, 0, 2});
    body.AddTorque({0, 50, 50}, ForceMode::VelocityChange);
    // Struck half a metre off centre in x and y, the body would spin if rotation were free. The
    // push along z still counts in full.
    body.AddForceAtPosition({0, 0, 10}, {0.5f, 3.5f, 0}, ForceMode::Impulse);
    Steps(60);
    const Vector3 p = body.transform().position();
    // Compared without a loose tolerance, because a frozen axis must not creep even while the
    // floor contact is being solved.
    EXPECT_FLOAT_EQ(0.0f, p.x);
    EXPECT_GT(p.z, 1.0f);
    EXPECT_NEAR(0.5f, p.y, 0.02f);  // resting on the floor
    EXPECT_TRUE(SameRotation(Quaternion::identity(), body.transform().rotation()));
}

TEST_F(PhysicsRigidbody, ForceAtAPointSpinsAboutTheCentreOfMass) {
    Rigidbody& body = DynamicBox("body", {0, 10, 0}, 1.0f, {2, 2, 2});
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    body.AddForceAtPosition({0, 0, 1}, {1, 10, 0}, ForceMode::Impulse);
    Steps(1);
    // A 2 m cube of 1 kg has inertia 2/3 about every axis: the r x J moment (0,-1,0) spins it
    // at -1.5 rad/s about y, which carries the struck rim on along the push.
    EXPECT_TRUE(Near({0, 0, 1}, body.velocity()));
    EXPECT_TRUE(Near({0, -1.5f, 0}, body.angularVelocity(), 1e-4f));
    // Taken from the centre of mass after the step, as the body has moved. There the spin adds w x
    // r = (0, -1.5, 0) x (1, 0, 0) = (0, 0, 1.5) to the body's own 1 m/s.
    const Vector3 rim = body.worldCenterOfMass() + Vector3(1, 0, 0);
    EXPECT_TRUE(Near({0, 0, 1 + 1.5f}, body.GetPointVelocity(rim), 1e-4f));
}

TEST_F(PhysicsRigidbody, CentreOfMassComesFromTheCollidersUntilSet) {
    GameObject& root = GameObject::Create("root");
    root.transform().SetPosition({0, 10, 0});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& left = GameObject::Create("left", &root.transform());
    left.transform().SetLocalPosition({-1, 0, 0});
    left.AddComponent<BoxCollider>();
    GameObject& right = GameObject::Create("right", &root.transform());
    right.transform().SetLocalPosition({3, 0, 0});
    right.AddComponent<BoxCollider>().SetSize({2, 1, 1});  // twice the volume
    Steps(1);
    // The centre is weighted by volume: (1 * -1 + 2 * 3) / 3 = 5/3. An unweighted mean would give
    // 1.
    EXPECT_TRUE(Near({5.0f / 3.0f, 0, 0}, body.centerOfMass(), 1e-4f));
    EXPECT_EQ(&body, right.GetComponent<BoxCollider>()->attachedRigidbody());

    body.SetCenterOfMass({0, -1, 0});
    Steps(1);
    // A centre that has been set replaces the computed one and is local to the body: 10 - 1 = 9 in
    // the world. Moving it must not shift the transform, which the next check covers.
    EXPECT_TRUE(Near({0, 9, 0}, body.worldCenterOfMass(), 1e-4f));
    EXPECT_TRUE(Near({0, 10, 0}, root.transform().position(), 1e-4f));
}

// A body of one collider collides through that collider's shape; a second collider joining
// it, and going again, rebuild what it collides with, and rays name the collider they hit.
TEST_F(PhysicsRigidbody, ABodysCollidersMayComeAndGo) {
    Floor();
    Rigidbody& body = DynamicBox("body", {0, 0.5f, 0});
    GameObject& wing = GameObject::Create("wing", &body.transform());
    wing.transform().SetLocalPosition({3, 0, 0});
    // The ray starts at y = 5 and ends at 0.5. It meets a unit box resting on the floor, whose top
    // is at 1, but stops short of the floor, so a miss means that no box is there.
    const auto Down = [](float x, RaycastHit& hit) {
        return Physics::Raycast({x, 5, 0}, Vector3::down(), hit, 4.5f);
    };
    Steps(5);
    RaycastHit hit;
    ASSERT_TRUE(Down(0, hit));
    EXPECT_EQ(body.GetComponent<BoxCollider>(), hit.collider);
    // The wing is only a transform so far and has nothing to hit.
    EXPECT_FALSE(Down(3, hit));

    BoxCollider& extra = wing.AddComponent<BoxCollider>();
    Steps(5);
    ASSERT_TRUE(Down(3, hit));
    EXPECT_EQ(&extra, hit.collider);
    // The hit names the child's collider but the parent's body, since the wing has no body of its
    // own.
    EXPECT_EQ(&body, hit.rigidbody);

    Object::DestroyImmediate(&extra);
    // Half a second is enough for the body to sink visibly if the rebuild had lost its shape or
    // its contact with the floor.
    Steps(25);
    EXPECT_FALSE(Down(3, hit));
    ASSERT_TRUE(Down(0, hit));
    EXPECT_EQ(body.GetComponent<BoxCollider>(), hit.collider);
    EXPECT_NEAR(0.5f, body.transform().position().y, 0.05f);  // still held up by the floor
}

// Colliders are re-sized when their own scale or a parent's changes, whenever it changes:
// between steps, on a moving body's child, on a still object's parent.
TEST_F(PhysicsRigidbody, ScaleChangesResizeCollidersAtTheNextStep) {
    Rigidbody& body = DynamicBox("body", {0, 3, 0});
    body.SetUseGravity(false);
    // A slow drift keeps the body moving, so its child is carried along in each step. Over the
    // test's twelve steps it covers 0.12 m, which keeps rays at its z well within the still post's
    // half metre of depth.
    body.SetVelocity({0, 0, 0.5f});
    GameObject& wing = GameObject::Create("wing", &body.transform());
    wing.transform().SetLocalPosition({3, 0, 0});
    wing.AddComponent<BoxCollider>();
    GameObject& stand = GameObject::Create("stand");
    stand.transform().SetPosition({-4, 0, 0});
    GameObject& post = Box("post", {-4, 1, 0}, {1, 1, 1});
    post.transform().SetParent(&stand.transform());
    // Whether a ray down at x meets anything, for z at the body's.
    const auto Meets = [&](float x) {
        // There is no floor in this test, so a ray this long can meet only the wing, the body or
        // the post.
        return Physics::Raycast({x, 10, body.transform().position().z}, Vector3::down(), 20.0f);
    };
    Steps(3);
    EXPECT_TRUE(Meets(3.4f));
    EXPECT_FALSE(Meets(4.2f));
    EXPECT_FALSE(Meets(-5.2f));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Widths 2, 3 and 4 put the wing's edge at 4, 4.5 and 5. The probes lie just inside and
        // just outside it: for width 2, at 3.9 and 4.1.
        const float wide = 2.0f + static_cast<float>(round);
        wing.transform().SetLocalScale({wide, 1, 1});  // the body moved it in the last step
        stand.transform().SetLocalScale({wide, 1, 1});
        // The probe is past the edge of the round before, for example 3.9 against 3.5, so it
        // misses until a step has resized the collider.
        EXPECT_FALSE(Meets(3.0f + 0.45f * wide)) << "before the step";
        Steps(1);
        EXPECT_TRUE(Meets(3.0f + 0.45f * wide));
        EXPECT_FALSE(Meets(3.0f + 0.55f * wide));
        EXPECT_TRUE(Meets(-4.0f - 0.45f * wide));
        EXPECT_FALSE(Meets(-4.0f - 0.55f * wide));
        // Further steps let the new sizes settle in before the next change, so that each round
        // starts from colliders already up to date.
        Steps(2);
    }
}

TEST_F(PhysicsRigidbody, MovedTransformsTeleportAndMovePositionKeepsVelocity) {
    Rigidbody& body = DynamicBox("body", {0, 10, 0});
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    Steps(1);
    body.transform().SetPosition({20, 10, 0});
    Steps(1);
    // The velocity survives the jump and carries the body on from the new place: 20 + 1 * 0.02.
    EXPECT_TRUE(Near({20.02f, 10, 0}, body.transform().position(), 1e-4f));
    body.MovePosition({0, 30, 0});
    Steps(1);
    // The step's own travel of 0.02 comes on top of the target. The velocity is not worked out
    // from the 20 m jump, as the next check shows.
    EXPECT_TRUE(Near({0.02f, 30, 0}, body.transform().position(), 1e-4f));
    EXPECT_TRUE(Near({1, 0, 0}, body.velocity()));
    // Unlike the moves above, this shows in both the body and its transform without a step.
    body.SetPosition({5, 5, 5});
    EXPECT_TRUE(Near({5, 5, 5}, body.position()));
    EXPECT_TRUE(Near({5, 5, 5}, body.transform().position()));
}

TEST_F(PhysicsRigidbody, BadMassIsRaisedWithALogLine) {
    // Opened before the mass is set, so that the warning falls within the capture.
    LogCapture capture;
    Rigidbody& body = DynamicBox("body", {0, 10, 0});
    body.SetMass(0.0f);
    EXPECT_FLOAT_EQ(1e-7f, body.mass());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "mass"));
}

// The crates start exactly touching. After two seconds their places are noted, and four seconds
// later they must be within 2 mm of them, which tells a resting stack from one that creeps or
// trembles.
TEST_F(PhysicsRigidbody, AStackComesToRestWithoutJitter) {
    Floor();
    std::vector<Rigidbody*> stack;
    for (int i = 0; i < 4; ++i)
        stack.push_back(&DynamicBox("crate", {0, 0.5f + 1.0f * static_cast<float>(i), 0}));
    Steps(100);
    std::vector<Vector3> settled;
    for (Rigidbody* b : stack) settled.push_back(b->transform().position());
    Steps(200);
    for (size_t i = 0; i < stack.size(); ++i) {
        EXPECT_TRUE(Near(settled[i], stack[i]->transform().position(), 2e-3f)) << i;
        // The stack must also have kept its height, since a sunken pile could lie just as still.
        EXPECT_NEAR(0.5f + static_cast<float>(i), settled[i].y, 0.03f) << i;
        EXPECT_LT(stack[i]->velocity().magnitude(), 0.05f);
    }
}

TEST_F(PhysicsRigidbody, RestingBodiesFallAsleepAndForcesWakeThem) {
    Floor();
    Rigidbody& body = DynamicBox("body", {0, 0.5f, 0});
    Steps(200);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FALSE(body.IsSleeping());
    // One step at 5 m/s, less gravity's share, lifts the body about 0.096 m, to near 0.596.
    EXPECT_GT(body.transform().position().y, 0.55f);
    // Puts the body to sleep at once, even in mid-air, and clears its velocity.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_TRUE(Near(Vector3::zero(), body.velocity()));
}

TEST(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalPoses) {
    auto run = [] {
        // Each run makes its own runtime and world, so the second starts with nothing left over
        // from the first.
        Runtime runtime;
        PhysicsWorld world(runtime);
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            const float f = static_cast<float>(i);
            Rigidbody& b = DynamicBox("crate", {0.3f * f, 1.0f + 1.1f * f, 0.2f * f});
            // Tilted and offset crates tumble into one another, which exercises many contacts; a
            // difference in the order they are solved would show in the poses.
            b.transform().SetRotation(Quaternion::Euler(10 * f, 20 * f, 5 * f));
            b.SetVelocity({1.0f - 0.3f * f, 0, 0.5f});
            bodies.push_back(&b);
        }
        runtime.Run(3.0f);
        std::vector<float> poses;
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->transform().position();
            const Quaternion q = b->transform().rotation();
            // The poses are copied out as plain numbers because the bodies are gone once the
            // runtime is destroyed on return.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return poses;
    };
    const std::vector<float> first = run();
    // Exact equality on purpose: a tolerance would hide the first small drift between the runs.
    EXPECT_EQ(first, run());
}

}  // namespace
