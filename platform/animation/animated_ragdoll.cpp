/*
 * Gives an animated character a second body of jointed capsules and mixes the two poses.
 * FixedUpdate runs the delayed switches and fades, then either moves the bodies along with the
 * animation or turns them towards it with muscle power while physics moves them. LateUpdate
 * records the animated pose and then blends the bones towards the bodies, so the record must come
 * before the bones are overwritten. parts_ links the two sides and lists parents before children.
 * SwitchToFreeFall and SwitchToAnimator change between the modes.
 */
#include "platform/animation/animated_ragdoll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
using B = HumanBodyBones;

// One row of the body table: which bone gets a capsule, what it hangs from, its size and its joint
// limits. A sign of 0 marks a capsule that lies across its bone, centred on it.
struct BodyShape {
    B bone;
    B joinedTo;   // LastBone: the root body
    float share;  // of the total mass
    float radius;
    float length;  // along the bone, caps included
    float sign;    // +1 the limb runs up its bone's y, -1 down
    float twist, swing1, swing2;
};

// A row must come after the row it is joined to: Build looks for the parent among the parts
// already made, and LateUpdate poses the bones in this order. The shares add up to 1, so a rig
// with all eleven bones weighs totalMass; a missing bone takes its share away.
constexpr std::array<BodyShape, 11> kBodies{{
    {B::Hips, B::LastBone, 0.17f, 0.13f, 0.3f, 0.0f, 0, 0, 0},
    {B::Spine, B::Hips, 0.29f, 0.14f, 0.5f, 1.0f, 20, 30, 20},
    {B::Head, B::Spine, 0.07f, 0.12f, 0.3f, 1.0f, 30, 40, 40},
    {B::LeftUpperLeg, B::Hips, 0.115f, 0.08f, 0.5f, -1.0f, 20, 60, 30},
    {B::RightUpperLeg, B::Hips, 0.115f, 0.08f, 0.5f, -1.0f, 20, 60, 30},
    {B::LeftLowerLeg, B::LeftUpperLeg, 0.065f, 0.065f, 0.5f, -1.0f, 5, 70, 5},
    {B::RightLowerLeg, B::RightUpperLeg, 0.065f, 0.065f, 0.5f, -1.0f, 5, 70, 5},
    {B::LeftUpperArm, B::Spine, 0.035f, 0.055f, 0.34f, -1.0f, 30, 80, 80},
    {B::RightUpperArm, B::Spine, 0.035f, 0.055f, 0.34f, -1.0f, 30, 80, 80},
    {B::LeftLowerArm, B::LeftUpperArm, 0.02f, 0.05f, 0.32f, -1.0f, 5, 70, 5},
    {B::RightLowerArm, B::RightUpperArm, 0.02f, 0.05f, 0.32f, -1.0f, 5, 70, 5},
}};

// Each fixed step a body at full muscle power closes this share of the gap to its pose.
constexpr float kMuscleGain = 0.35f;
}  // namespace

// Returns the value after dt more seconds. Time left over when the delay ends counts towards the
// fade: with a delay of 0.03 and steps of 0.02, the second step starts the fade 0.01 in.
float AnimatedRagdoll::Fade::Advance(float current, float dt) {
    if (!running) return current;
    if (delay > 0.0f) {
        delay -= dt;
        if (delay > 0.0f) return current;
        dt = -delay;
        delay = 0.0f;
        // The start value is taken again when the delay ends, so changes made while waiting do not
        // cause a jump.
        from = current;
    }
    elapsed += dt;
    // A length of zero goes straight to the target, which also avoids dividing by it. The end
    // returns the target itself, free of rounding.
    if (!(length > 0.0f) || elapsed >= length) {
        running = false;
        return to;
    }
    return Mathf::Lerp(from, to, elapsed / length);
}

void AnimatedRagdoll::Awake() {
    Build();
}

// Without an animator no parts are made, and the other methods then find no bodies and do nothing
// or return their fallback.
void AnimatedRagdoll::Build() {
    const Animator* anim = animator.get();
    if (!anim) anim = GetComponent<Animator>();
    if (!anim) return;
    animator = const_cast<Animator*>(anim);
    GameObject& puppet = GameObject::Create("Puppet", &transform());
    puppet_ = &puppet;
    for (const BodyShape& shape : kBodies) {
        Transform* bone = anim->GetBoneTransform(shape.bone);
        // A bone the rig lacks is skipped. Parts that would hang from it get no joint and no
        // muscle drive, so they move on their own.
        if (!bone) continue;
        GameObject& part = GameObject::Create("Puppet" + std::string(HumanBoneName(shape.bone)),
                                              &puppet.transform());
        part.SetLayer(puppetLayer);
        part.transform().SetPositionAndRotation(bone->position(), bone->rotation());
        auto& capsule = part.AddComponent<CapsuleCollider>();
        capsule.SetRadius(shape.radius);
        capsule.SetHeight(shape.length);
        if (shape.sign == 0.0f) {
            capsule.SetDirection(0);
        } else {
            // Shifts the capsule so that the cap at its near end is centred on the bone's origin.
            // A lower leg of length 0.5 and radius 0.065 is centred at -0.185 and reaches from
            // 0.065 down to -0.435.
            capsule.SetCenter({0.0f, shape.sign * (shape.length * 0.5f - shape.radius), 0.0f});
        }
        auto& rb = part.AddComponent<Rigidbody>();
        rb.SetMass(totalMass * shape.share);
        rb.SetAngularDrag(0.3f);
        rb.SetMaxAngularVelocity(20.0f);
        Part entry;
        entry.bone = shape.bone;
        entry.boneTransform = bone;
        entry.body = &rb;
        entry.animatedPosition = bone->position();
        entry.animatedRotation = bone->rotation();
        // Stored as an index because parts_ is still growing and a pointer into it could go stale.
        // The root matches no part.
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].bone == shape.joinedTo) entry.parent = static_cast<int>(i);
        parts_.push_back(entry);
        bodyList_.emplace_back(&rb);
        if (shape.joinedTo == B::LastBone) continue;
        Rigidbody* parentBody = body(shape.joinedTo);
        if (!parentBody) continue;
        auto& joint = part.AddComponent<CharacterJoint>();
        joint.connectedBody = parentBody;
        joint.twistAxis = Vector3::up();
        joint.swingAxis = Vector3::right();
        joint.twistLimit = shape.twist;
        joint.swing1Limit = shape.swing1;
        joint.swing2Limit = shape.swing2;
    }
}

void AnimatedRagdoll::Start() {
    // The bodies move in the world on their own; the object may walk off without them.
    if (GameObject* puppet = puppet_.get()) puppet->transform().SetParent(nullptr, true);
    // The character may have been moved since Awake, so the bodies are set on its pose of this
    // moment before physics takes them.
    CaptureAnimated();
    for (Part& part : parts_)
        if (Rigidbody* rb = part.body.get())
            rb->transform().SetPositionAndRotation(part.animatedPosition, part.animatedRotation);
}

// Start takes the puppet out from under this object, so it would not be destroyed along with it.
void AnimatedRagdoll::OnDestroy() {
    if (GameObject* puppet = puppet_.get()) Object::Destroy(puppet);
}

Rigidbody* AnimatedRagdoll::body(HumanBodyBones bone) const {
    const Part* part = Find(bone);
    return part ? part->body.get() : nullptr;
}

const AnimatedRagdoll::Part* AnimatedRagdoll::Find(HumanBodyBones bone) const {
    for (const Part& part : parts_)
        if (part.bone == bone) return &part;
    return nullptr;
}

// Replaces an impact still running rather than adding to it. DriveMuscles applies it over the
// coming steps; zero seconds gives no push.
void AnimatedRagdoll::ImpactAllBones(const Vector3& power, float seconds) {
    impact_ = power;
    impactLength_ = std::max(seconds, 0.0f);
    impactElapsed_ = 0.0f;
}

// A positive delay only notes the request for FixedUpdate, and a later delayed call replaces it;
// -1 means nothing is pending. Turning free fall off clears the flag but leaves the bodies under
// physics until SwitchToAnimator takes them over.
void AnimatedRagdoll::SwitchToFreeFall(bool on, float delay) {
    if (delay > 0.0f) {
        freeFallTarget_ = on;
        freeFallDelay_ = delay;
        return;
    }
    freeFallDelay_ = -1.0f;
    freeFall_ = on;
    if (!on) return;
    animatorControl_ = false;
    // LateUpdate must follow the live bodies again, not the pose stored by the last switch to the
    // animator.
    keptPose_ = false;
    for (Part& part : parts_)
        if (Rigidbody* rb = part.body.get()) rb->SetIsKinematic(false);
}

// Starts from the present value and replaces a fade already running.
void AnimatedRagdoll::FadeRagdollBlend(float target, float seconds, float delay) {
    blendFade_ = {ragdollBlend, target, delay, seconds, 0.0f, true};
}

void AnimatedRagdoll::FadeMuscles(float target, float seconds, float delay) {
    muscleFade_ = {musclePower, target, delay, seconds, 0.0f, true};
}

// Reads the hips' y axis as the spine and the z axis as the front; up must have unit length. With
// a tolerance of 0.2, a spine within about 37 degrees of up counts as upright. A front nearly
// level with the ground gives None only if sides or None are allowed; otherwise its sign decides,
// and zero counts as on the back.
LyingState AnimatedRagdoll::GetLyingState(const Vector3& up, bool allowNone, bool includeSides,
                                          float tolerance, bool /*quadruped*/) const {
    const Rigidbody* hips = body(B::Hips);
    if (!hips) return LyingState::None;
    const Quaternion r = hips->transform().rotation();
    const Vector3 spine = r * Vector3::up();
    const float front = Vector3::Dot(r * Vector3::forward(), up);
    if (Vector3::Dot(spine, up) > 1.0f - tolerance) return LyingState::None;  // upright
    if ((includeSides || allowNone) && std::fabs(front) < tolerance) return LyingState::None;
    return front >= 0.0f ? LyingState::OnBack : LyingState::FaceDown;
}

// Averages speeds, not velocity vectors, so limbs moving in opposite directions do not cancel out.
// Without bodies the result is 0.
float AnimatedRagdoll::LimbsVelocity(bool excludeChest) const {
    float sum = 0.0f;
    int count = 0;
    for (const Part& part : parts_) {
        if (excludeChest && part.bone == B::Spine) continue;
        if (const Rigidbody* rb = part.body.get()) {
            sum += rb->velocity().magnitude();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

bool AnimatedRagdoll::GroundProbe(int layerMask, float distance, const Vector3& up) const {
    const Rigidbody* hips = body(B::Hips);
    if (!hips) return false;
    RaycastHit hit;
    return Physics::Raycast(hips->transform().position(), -up, hit, distance, layerMask,
                            QueryTriggerInteraction::Ignore);
}

// Gives the heading for getting up: lying face down the figure faces from hips to head, on its
// back from head to hips.
Quaternion AnimatedRagdoll::HipsToHeadRotation(const Vector3& up, bool onBack) const {
    const Rigidbody* hips = body(B::Hips);
    const Rigidbody* head = body(B::Head);
    if (!hips || !head) return transform().rotation();
    Vector3 along = head->transform().position() - hips->transform().position();
    if (onBack) along = -along;
    along = Vector3::ProjectOnPlane(along, up);
    // With the head straight above or below the hips, almost nothing is left after flattening and
    // there is no direction to look in, so the object keeps its own heading.
    if (along.sqrMagnitude() < 1e-8f) return transform().rotation();
    return Quaternion::LookRotation(along, up);
}

void AnimatedRagdoll::SwitchToAnimator(bool enabled, float delay) {
    if (delay > 0.0f) {
        animatorDelay_ = delay;
        return;
    }
    animatorDelay_ = -1.0f;
    if (!enabled) return;
    freeFall_ = false;
    animatorControl_ = true;
    for (Part& part : parts_) {
        if (Rigidbody* rb = part.body.get()) {
            // The pose has to be stored now, since from the next fixed step the bodies follow the
            // animation. LateUpdate blends out of this frozen pose; blending from the bodies would
            // lose the lying pose at once.
            part.keptPosition = rb->transform().position();
            part.keptRotation = rb->transform().rotation();
            rb->SetIsKinematic(true);
        }
    }
    keptPose_ = true;
    // The object stands where the hips lie, so the animated pose starts there.
    if (const Part* hips = Find(B::Hips)) {
        // Used when the ray finds no ground. The ray starts 0.5 above the hips, in case they have
        // sunk in a little, and skips the puppet's own layer. For hips at height 1 it searches
        // from 1.5 down to -0.5, and a miss gives 0.85.
        Vector3 ground = hips->keptPosition - Vector3::up() * 0.15f;
        RaycastHit hit;
        if (Physics::Raycast(hips->keptPosition + Vector3::up() * 0.5f, Vector3::down(), hit, 2.0f,
                             ~(1 << puppetLayer), QueryTriggerInteraction::Ignore))
            ground = hit.point;
        transform().SetPosition(ground);
    }
}

void AnimatedRagdoll::StandUpBlend(float ragdollBlendTarget, float muscle, float seconds,
                                   float /*backCollisionDelay*/) {
    FadeRagdollBlend(ragdollBlendTarget, seconds);
    FadeMuscles(muscle, seconds);
}

// Raises the muscles to full power for a time without changing musclePower, which applies again as
// soon as the time is up. The ramp comes on top: 1 second with a ramp of 0.5 lasts 1.5 seconds.
void AnimatedRagdoll::ForceAnimatedPose(float seconds, float rampSeconds) {
    forceLeft_ = std::max(seconds, 0.0f) + std::max(rampSeconds, 0.0f);
    forceRamp_ = std::max(rampSeconds, 0.0f);
    forceElapsed_ = 0.0f;
}

// The velocity that would turn from into to within one fixed step, in radians per second. A
// quarter turn at a step of 0.02 gives about 1.571 / 0.02, or 78.5.
Vector3 AnimatedRagdoll::QuaternionToAngularVelocity(const Quaternion& from, const Quaternion& to,
                                                     bool shortest) {
    Quaternion delta = to * Quaternion::Inverse(from);
    // A quaternion and its negative are the same rotation; choosing the one with positive w gives
    // the turn of at most 180 degrees.
    if (shortest && delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    // Rounding can push w slightly past 1, where acos would return NaN.
    const float w = Mathf::Clamp(delta.w, -1.0f, 1.0f);
    const float angle = 2.0f * std::acos(w);
    const float s = std::sqrt(std::max(1.0f - w * w, 0.0f));
    // With almost no turn the axis is undefined, and dividing by s would blow up.
    if (s < 1e-6f || !(angle > 0.0f)) return Vector3::zero();
    const Vector3 axis{delta.x / s, delta.y / s, delta.z / s};
    const float step = Time::fixedDeltaTime();
    return axis * (angle / (step > 0.0f ? step : 0.02f));
}

void AnimatedRagdoll::CaptureAnimated() {
    for (Part& part : parts_) {
        if (const Transform* bone = part.boneTransform.get()) {
            part.animatedPosition = bone->position();
            part.animatedRotation = bone->rotation();
        }
    }
}

// Goes through the body's move calls rather than its transform, so physics sees a motion and not a
// jump.
void AnimatedRagdoll::FollowAnimated() {
    for (Part& part : parts_) {
        Rigidbody* rb = part.body.get();
        if (!rb) continue;
        rb->MovePosition(part.animatedPosition);
        rb->MoveRotation(part.animatedRotation);
    }
}

void AnimatedRagdoll::DriveMuscles(float dt) {
    float power = musclePower;
    if (forceLeft_ > 0.0f) {
        forceElapsed_ += dt;
        forceLeft_ -= dt;
        power = forceRamp_ > 0.0f ? Mathf::Lerp(power, 1.0f, forceElapsed_ / forceRamp_) : 1.0f;
    }
    const float gain = Mathf::Clamp01(power * kMuscleGain);
    float impact = 0.0f;
    // An impact length of zero never enters here, so the division below has a positive divisor.
    if (impactElapsed_ < impactLength_) {
        const float left = 1.0f - impactElapsed_ / impactLength_;
        // The fourth power puts most of the push at the start: the factor is 0.5 at first and
        // about 0.031 halfway through.
        impact = 0.5f * left * left * left * left;
        impactElapsed_ += dt;
    }
    for (Part& part : parts_) {
        Rigidbody* rb = part.body.get();
        if (!rb || rb->isKinematic()) continue;
        if (impact > 0.0f) rb->AddForce(impact_ * impact, ForceMode::Acceleration);
        // The push above reaches the hips too, but the muscles turn only parts with a parent. The
        // figure therefore falls freely as a whole while its limbs strive for the pose.
        if (!(gain > 0.0f) || part.parent < 0) continue;
        const Part& parent = parts_[static_cast<size_t>(part.parent)];
        const Rigidbody* parentBody = parent.body.get();
        if (!parentBody) continue;
        // The animated turn against the parent, laid on the parent body where it lies now.
        const Quaternion target = parentBody->transform().rotation() *
                                  Quaternion::Inverse(parent.animatedRotation) *
                                  part.animatedRotation;
        const Vector3 wanted = QuaternionToAngularVelocity(rb->transform().rotation(), target);
        // Moves only part of the way to the wanted velocity, so collisions and joints still have a
        // say.
        rb->SetAngularVelocity(Vector3::Lerp(rb->angularVelocity(), wanted, gain));
    }
}

void AnimatedRagdoll::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    // Due switches run before the fades and the mode test, so they take effect in this same step.
    // A delay of 0.05 with steps of 0.02 fires on the third. If both are due together, the
    // animator switch runs last and wins.
    if (freeFallDelay_ >= 0.0f && (freeFallDelay_ -= dt) <= 0.0f) SwitchToFreeFall(freeFallTarget_);
    if (animatorDelay_ >= 0.0f && (animatorDelay_ -= dt) <= 0.0f) SwitchToAnimator(true);
    ragdollBlend = Mathf::Clamp01(blendFade_.Advance(ragdollBlend, dt));
    musclePower = Mathf::Clamp01(muscleFade_.Advance(musclePower, dt));
    // While the animator leads, muscles are skipped, so impact and forced-pose times stand still
    // too.
    if (animatorControl_) {
        FollowAnimated();
        return;
    }
    DriveMuscles(dt);
    // The object goes where the body is, so whoever follows it follows the tumble.
    if (const Rigidbody* hips = body(B::Hips); hips && freeFall_)
        transform().SetPosition(hips->transform().position());
}

void AnimatedRagdoll::LateUpdate() {
    // Runs even at a blend of 0, because FixedUpdate needs the fresh pose as its target.
    CaptureAnimated();
    if (!(ragdollBlend > 0.0f)) return;
    if (Animator* anim = animator.get()) anim->PoseOverwritten();
    // Root to leaf, so each bone's world pose is set after its parent's.
    for (Part& part : parts_) {
        Transform* bone = part.boneTransform.get();
        const Rigidbody* rb = part.body.get();
        if (!bone || !rb) continue;
        const Vector3 position = keptPose_ ? part.keptPosition : rb->transform().position();
        const Quaternion rotation = keptPose_ ? part.keptRotation : rb->transform().rotation();
        const Quaternion blended = Quaternion::Slerp(part.animatedRotation, rotation, ragdollBlend);
        // Only the hips take over a position. The other bones just turn, so the limbs keep their
        // lengths even where the joints let the bodies drift apart.
        if (part.bone == B::Hips)
            bone->SetPositionAndRotation(
                Vector3::Lerp(part.animatedPosition, position, ragdollBlend), blended);
        else
            bone->SetRotation(blended);
    }
}

}  // namespace engine
