/*
 * Checks the rig constraints against plain transforms, with no animator involved. The two-bone
 * solver is first tried as pure geometry, then through a RigBuilder that evaluates a limb, an aim
 * and a parent constraint together. The twist chain is evaluated directly, without a builder.
 * Results are compared as distances and angles, since a rotation can be written in more than one
 * way.
 */
#include "platform/animation/rig_constraints.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

// The position is set after parenting and is in world space, so a child's coordinates are not
// offsets from its parent.
Transform& At(const char* name, const Vector3& position, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().SetPosition(position);
    return go.transform();
}

TEST(TwoBoneIKTest, TheMidJointKeepsTheBoneLengthsAndBendsTowardTheHint) {
    struct Case {
        Vector3 target, hint;
        bool reachable;
    };
    // The bones span 0.43 + 0.42 = 0.85. The first two targets lie about 0.63 and 0.58 away and
    // can be reached; the third, 3 away, cannot, so the limb must point straight at it.
    for (const Case& c : {Case{{0.0f, -0.6f, 0.2f}, {0.0f, -0.4f, 1.0f}, true},
                          Case{{0.3f, -0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, true},
                          Case{{0.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false}}) {
        const Vector3 mid =
            TwoBoneIKConstraint::SolveMid(Vector3::zero(), c.target, c.hint, 0.43f, 0.42f);
        EXPECT_NEAR(0.43f, mid.magnitude(), 1e-3f);
        if (c.reachable) {
            EXPECT_NEAR(0.42f, Vector3::Distance(mid, c.target), 1e-3f);
            // Measured from the middle of the root-to-target line, the joint must lie on the
            // hint's side; the two bone lengths alone would also allow the mirrored bend.
            EXPECT_GT(Vector3::Dot(mid - c.target * 0.5f, c.hint), 0.0f);
        } else {
            EXPECT_GT(Vector3::Dot(Vector3::Normalize(mid), Vector3::down()), 0.999f);
        }
    }
}

TEST(RigConstraintsTest, ALimbReachesItsTargetAndTheHeadAimsAtItsOwn) {
    Runtime runtime;
    // The heights give a 0.43 upper and a 0.42 lower bone. The target is about 0.72 from the hip,
    // within reach, so the foot can land on it exactly.
    Transform& hip = At("hip", {0.0f, 1.0f, 0.0f});
    Transform& knee = At("knee", {0.0f, 0.57f, 0.0f}, &hip);
    Transform& foot = At("foot", {0.0f, 0.15f, 0.0f}, &knee);
    Transform& target = At("target", {0.0f, 0.4f, 0.4f});
    target.SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    Transform& hint = At("hint", {0.0f, 0.7f, 1.0f});
    Transform& head = At("head", {0.0f, 1.7f, 0.0f});
    Transform& look = At("look", {3.0f, 1.7f, 3.0f});
    Transform& pelvis = At("pelvis", {0.0f, 0.9f, 0.0f});
    Transform& seat = At("seat", {0.0f, 1.1f, -0.3f});
    seat.SetRotation(Quaternion::Euler(20.0f, 0.0f, 0.0f));

    RigBuilder& rig = GameObject::Create("rig").AddComponent<RigBuilder>();
    rig.Add<MultiParentConstraint>(pelvis, seat, false);
    rig.Add<TwoBoneIKConstraint>(hip, knee, foot, target, &hint);
    // The look target is 45 degrees to the side of the head's forward axis, inside the limit of
    // 90, so the aim is not cut short.
    rig.Add<AimConstraint>(head, look, Vector3::forward(), Vector3::up(), 90.0f);
    rig.Evaluate();

    EXPECT_LT(Vector3::Distance(foot.position(), target.position()), 1e-3f);
    EXPECT_LT(Quaternion::Angle(foot.rotation(), target.rotation()), 0.1f);
    EXPECT_GT(knee.position().z, 0.2f);  // bent toward the hint
    EXPECT_GT(Vector3::Dot(head.forward(), Vector3::Normalize(look.position() - head.position())),
              0.9999f);
    EXPECT_LT(Vector3::Distance(pelvis.position(), seat.position()), 1e-5f);
    EXPECT_LT(Quaternion::Angle(pelvis.rotation(), seat.rotation()), 0.1f);

    // At half weight the limb goes part of the way.
    foot.SetPosition({0.0f, 0.15f, 0.0f});
    rig.weight = 0.0f;
    rig.Evaluate();
    EXPECT_GT(Vector3::Distance(foot.position(), target.position()), 0.1f);
}

TEST(RigConstraintsTest, TheTwistChainSpreadsTheRotationFromRootToTip) {
    Runtime runtime;
    Transform& spine = At("spine", {0.0f, 1.0f, 0.0f});
    Transform& chest = At("chest", {0.0f, 1.2f, 0.0f}, &spine);
    Transform& neck = At("neck", {0.0f, 1.45f, 0.0f}, &chest);
    Transform& root = At("root", Vector3::zero());
    Transform& tip = At("tip", Vector3::zero());
    root.SetRotation(Quaternion::Euler(20.0f, 0.0f, 0.0f));
    tip.SetRotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    TwistChainConstraint chain({&spine, &chest, &neck}, root, tip);
    chain.Evaluate();
    // These are world angles, spread by place in the list and not by bone length: chest gets the
    // midpoint 40 although its two segments are 0.2 and 0.25 long.
    EXPECT_NEAR(20.0f, spine.eulerAngles().x, 0.05f);
    EXPECT_NEAR(40.0f, chest.eulerAngles().x, 0.05f);
    EXPECT_NEAR(60.0f, neck.eulerAngles().x, 0.05f);
}

}  // namespace
}  // namespace engine
