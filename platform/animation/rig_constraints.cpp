/*
 * Corrects bones in world space, blending each result in by a weight: following a source,
 * spreading a twist along a chain, bending a two-bone limb to a target, and aiming an axis.
 * RigBuilder runs its constraints in list order, so a later one sees what the earlier ones moved.
 * The parent and twist constraints capture their offsets when constructed, so the bones must stand
 * in the intended pose at that moment.
 */
#include "platform/animation/rig_constraints.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/render/render_system.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// Turns the bone about its start so the line to `from` points to `to` (world points).
void Swing(Transform& bone, const Vector3& from, const Vector3& to, float weight) {
    const Vector3 start = bone.position();
    const Vector3 a = from - start;
    const Vector3 b = to - start;
    // A line of almost no length has no direction to turn from or to, so the bone is left as it
    // is.
    if (a.sqrMagnitude() < 1e-10f || b.sqrMagnitude() < 1e-10f) return;
    const Quaternion turn = Quaternion::FromToRotation(a, b);
    const Quaternion target = turn * bone.rotation();
    bone.SetRotation(weight >= 1.0f ? target : Quaternion::Slerp(bone.rotation(), target, weight));
}
}  // namespace

MultiParentConstraint::MultiParentConstraint(Transform& constrained, Transform& source,
                                             bool maintainOffset)
    : constrained_(&constrained), source_(&source) {
    if (!maintainOffset) return;
    // The offset is kept in the source's own axes, so a turning source carries the constrained
    // object around with it. With an unrotated source at (1, 0, 0) and the object at (1, 2, 0) it
    // is (0, 2, 0), and a source moved to (5, 0, 0) puts the object at (5, 2, 0).
    const Quaternion inverse = Quaternion::Inverse(source.rotation());
    positionOffset_ = inverse * (constrained.position() - source.position());
    rotationOffset_ = inverse * constrained.rotation();
}

void MultiParentConstraint::Evaluate() {
    Transform* constrained = constrained_.get();
    const Transform* source = source_.get();
    if (!constrained || !source || !(weight > 0.0f)) return;
    const Vector3 position = source->position() + source->rotation() * positionOffset_;
    const Quaternion rotation = source->rotation() * rotationOffset_;
    if (weight >= 1.0f) {
        constrained->SetPositionAndRotation(position, rotation);
        return;
    }
    constrained->SetPositionAndRotation(
        Vector3::Lerp(constrained->position(), position, weight),
        Quaternion::Slerp(constrained->rotation(), rotation, weight));
}

TwistChainConstraint::TwistChainConstraint(std::vector<Transform*> chain, Transform& rootTarget,
                                           Transform& tipTarget)
    : rootTarget_(&rootTarget), tipTarget_(&tipTarget) {
    // Rest rotations are taken relative to the first bone, so each bone keeps its own bend when
    // the chain is turned to the targets.
    const Quaternion rootInverse =
        chain.empty() ? Quaternion::identity() : Quaternion::Inverse(chain.front()->rotation());
    for (Transform* bone : chain) {
        chain_.emplace_back(bone);
        rest_.push_back(rootInverse * bone->rotation());
    }
}

void TwistChainConstraint::Evaluate() {
    const Transform* rootTarget = rootTarget_.get();
    const Transform* tipTarget = tipTarget_.get();
    if (!rootTarget || !tipTarget || chain_.size() < 2 || !(weight > 0.0f)) return;
    const float last = static_cast<float>(chain_.size() - 1);
    for (size_t i = 0; i < chain_.size(); ++i) {
        Transform* bone = chain_[i].get();
        if (!bone) continue;
        // Four bones get 0, 1/3, 2/3 and 1: the first follows the root target, the last the tip
        // target. The check for two bones above keeps the divisor from being zero.
        const float t = static_cast<float>(i) / last;
        const Quaternion aim =
            Quaternion::Slerp(rootTarget->rotation(), tipTarget->rotation(), t) * rest_[i];
        bone->SetRotation(weight >= 1.0f ? aim : Quaternion::Slerp(bone->rotation(), aim, weight));
    }
}

TwoBoneIKConstraint::TwoBoneIKConstraint(Transform& root, Transform& mid, Transform& tip,
                                         Transform& target, Transform* hint, bool tipRotation)
    : root_(&root),
      mid_(&mid),
      tip_(&tip),
      target_(&target),
      hint_(hint),
      tipRotation_(tipRotation) {}

Vector3 TwoBoneIKConstraint::SolveMid(const Vector3& root, const Vector3& target,
                                      const Vector3& hint, float a, float b) {
    Vector3 toTarget = target - root;
    float d = toTarget.magnitude();
    const Vector3 dir = d > 1e-6f ? toTarget / d : Vector3::down();
    // Keeps the three sides a real triangle and the divisor below above zero. Lengths of 0.43 and
    // 0.42 allow 0.0101 to 0.8499, so a target out of reach gives an almost straight limb.
    d = Mathf::Clamp(d, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
    // Distance along the line to the foot of the mid joint, and its height off the line.
    const float along = (a * a - b * b + d * d) / (2.0f * d);
    // With a and b of 0.5 and d of 0.6, along is 0.36 / 1.2 = 0.3 and the height is sqrt(0.25 -
    // 0.09) = 0.4.
    const float height = std::sqrt(std::max(a * a - along * along, 0.0f));
    Vector3 bend = Vector3::ProjectOnPlane(hint - root, dir);
    // A hint on the line gives no side to bend to. Forward is used instead, and up when the line
    // itself runs along forward.
    if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::ProjectOnPlane(Vector3::forward(), dir);
    if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::ProjectOnPlane(Vector3::up(), dir);
    return root + dir * along + Vector3::Normalize(bend) * height;
}

void TwoBoneIKConstraint::Evaluate() {
    Transform* root = root_.get();
    Transform* mid = mid_.get();
    Transform* tip = tip_.get();
    const Transform* target = target_.get();
    if (!root || !mid || !tip || !target || !(weight > 0.0f)) return;
    const Vector3 r = root->position();
    const float a = Vector3::Distance(r, mid->position());
    const float b = Vector3::Distance(mid->position(), tip->position());
    if (!(a > 0.0f) || !(b > 0.0f)) return;
    const Transform* hint = hint_.get();
    // Without a hint the joint's present place serves as one, so the limb keeps bending to the
    // side it already bends to.
    const Vector3 hintPoint = hint ? hint->position() : mid->position();
    const Vector3 goal = target->position();
    const Vector3 midGoal = SolveMid(r, goal, hintPoint, a, b);
    // The root must swing first: it carries the mid and tip along, and the second swing reads
    // their new positions.
    Swing(*root, mid->position(), midGoal, weight);
    Swing(*mid, tip->position(), goal, weight);
    // Comes last, because the swings above turn the tip with its parents.
    if (tipRotation_)
        tip->SetRotation(weight >= 1.0f
                             ? target->rotation()
                             : Quaternion::Slerp(tip->rotation(), target->rotation(), weight));
}

AimConstraint::AimConstraint(Transform& constrained, Transform& target, const Vector3& aimAxis,
                             const Vector3& upAxis, float maxAngle)
    : constrained_(&constrained),
      target_(&target),
      aimAxis_(aimAxis),
      upAxis_(upAxis),
      maxAngle_(maxAngle) {}

void AimConstraint::Evaluate() {
    Transform* constrained = constrained_.get();
    const Transform* target = target_.get();
    if (!constrained || !target || !(weight > 0.0f)) return;
    const Quaternion animated = constrained->rotation();
    const Vector3 to = target->position() - constrained->position();
    if (to.sqrMagnitude() < 1e-10f) return;
    // The rotation that lays the local aim and up axes on the world aim and world up.
    const Quaternion axes = Quaternion::LookRotation(aimAxis_, upAxis_);
    const Quaternion world = Quaternion::LookRotation(to, Vector3::up());
    // Read from the right: the inverse takes the local aim axis to forward, then the world
    // rotation takes forward to the target.
    Quaternion aimed = world * Quaternion::Inverse(axes);
    const float angle = Quaternion::Angle(animated, aimed);
    // The limit counts from the rotation the bone has on entry, not from its rest. With a limit of
    // 60 and an angle of 90 the bone goes two thirds of the way.
    if (angle > maxAngle_ && angle > 0.0f)
        aimed = Quaternion::Slerp(animated, aimed, maxAngle_ / angle);
    constrained->SetRotation(weight >= 1.0f ? aimed : Quaternion::Slerp(animated, aimed, weight));
}

// Weights below 1 blend from the bone's present rotation, so the pose has to be written afresh
// each frame or the bones creep toward the full result. Over a still pose,
// Animator::PoseOverwritten asks for that.
void RigBuilder::LateUpdate() {
    if (cullWhenDrawnNowhere && RenderSystem::SceneDrawnNowhere()) return;
    Evaluate();
}

void RigBuilder::Evaluate() {
    if (!(weight > 0.0f)) return;
    for (const auto& constraint : constraints) {
        const float own = constraint->weight;
        // A constraint weight of 0.5 under a rig weight of 0.5 runs at 0.25. The own weight is put
        // back afterwards, or the scaling would pile up with every call.
        constraint->weight = own * std::min(weight, 1.0f);
        constraint->Evaluate();
        constraint->weight = own;
    }
}

}  // namespace engine
