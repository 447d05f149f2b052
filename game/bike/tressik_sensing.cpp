/*
 * Finds the ground under each wheel and derives the frame the bike rides in. A ray from each wheel
 * mount places the wheel and records the hit, which the suspension and the skid marks use later.
 * The two results are merged into one grounded flag, one normal and a forward and up axis, and the
 * rotator is then eased toward those axes. The merge needs both wheels sensed in the same frame,
 * and the easing needs the merge.
 */
#include "game/bike/tressik.h"

#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// Fences are looked for over a shorter reach than the ground: a ray length of 1.0 gives 0.7.
constexpr float kFenceRayShare = 0.7f;
constexpr float kFencePush = 100.0f;
constexpr float kWheelDropRate = 20.0f;  // per second, toward the unloaded position
constexpr float kOverCompressedAlignRate = 50.0f;
}  // namespace

// On a miss the wheel counts as airborne with world up as its normal, so readers of the hit must
// check the grounded flag first.
void Tressik::SenseWheel(const WheelSensing& w, bool& grounded, engine::RaycastHit& hit,
                         Vector3& normal) {
    using engine::Physics;
    // The position first: it brings the whole pose up to date, so the rotation comes for free.
    const Vector3 position = w.parent.position();
    const Vector3 up = w.parent.up();
    // The ray starts one radius above the mount, so hit.distance includes that radius: with radius
    // 0.3, a distance of 0.5 means ground 0.2 below the mount.
    const Vector3 origin = position + up * w.radius;
    const Vector3 direction = -up;
    const engine::Rigidbody* self = parts_.BikeRb;
    if (Physics::Raycast(origin, direction, hit, w.rayLength, layerMask,
                         engine::QueryTriggerInteraction::UseGlobal, self)) {
        w.wheel.SetLocalPosition(
            {0.0f, BikeSuspensionRules::WheelHeightAtCos(w.radius, w.angleCos, hit.distance),
             0.0f});
        grounded = true;
        normal = hit.normal;
        return;
    }
    // Reached only when the ground ray found nothing, so a wheel standing on the ground gets no
    // push from a fence.
    engine::RaycastHit fence;
    if (Physics::Raycast(origin, direction, fence, kFenceRayShare * w.rayLength, fenceLayer,
                         engine::QueryTriggerInteraction::UseGlobal, self)) {
        // A push off walls and barriers, harder the faster the bike goes.
        auto& body = *parts_.BikeRb;
        // The push grows with the speed of the last physics step and is zero at standstill: at 20
        // it is 2000 along the normal. As an impulse it moves a heavier bike less.
        body.AddForceAtPosition(fence.normal * velMag * kFencePush,
                                parts_.collider->ClosestPointOnBounds(fence.point),
                                engine::ForceMode::Impulse);
    }
    // At dt 0.02 the wheel covers 0.4 of the way back; from 0.05 seconds up the clamp puts it
    // there at once instead of overshooting.
    const float fraction = engine::Mathf::Clamp01(kWheelDropRate * engine::Time::deltaTime());
    w.wheel.SetLocalPosition(Vector3::Lerp(w.wheel.localPosition(), Vector3::zero(), fraction));
    grounded = false;
    normal = Vector3::up();
}

void Tressik::CombineSurface() {
    const BikeParts& refs = parts_;
    bikeIsGrounded = frontWheelIsGrounded || rearWheelIsGrounded;
    groundNormal_ = Vector3::up();
    // With both wheels down the normal lies halfway between the two, which smooths the passage
    // over an edge.
    if (frontWheelIsGrounded && rearWheelIsGrounded)
        groundNormal_ = Vector3::Normalize(groundNormal_front_ + groundNormal_rear_);
    else if (frontWheelIsGrounded)
        groundNormal_ = groundNormal_front_;
    else if (rearWheelIsGrounded)
        groundNormal_ = groundNormal_rear_;

    const engine::Transform& rotator = *refs.Rotator;
    if (bikeIsGrounded) {
        const Vector3 wheelLine =
            Vector3::Normalize(refs.FrontWheel->position() - refs.RearWheel->position());
        const Vector3 right = rotator.right();
        // The pitch comes from the line between the wheels, while taking out the rotator's right
        // keeps the heading from drifting sideways.
        projectedBikeForward_ = Vector3::Normalize(Vector3::ProjectOnPlane(wheelLine, right));
        const Vector3 side = Vector3::Normalize(Vector3::ProjectOnPlane(right, Vector3::up()));
        // Removing the level side direction drops the ground's sideways tilt, so the up axis
        // follows climbs and dips but not a cross slope. The next projection squares it with the
        // forward axis.
        const Vector3 up = Vector3::Normalize(Vector3::ProjectOnPlane(groundNormal_, side));
        projectedBikeUp_ = Vector3::Normalize(Vector3::ProjectOnPlane(up, projectedBikeForward_));
    }
    // Must come after the grounded case, whose axes it replaces.
    if (rearWheelIsGrounded && isDoingWheelie) {
        // The bike pivots on its rear wheel without following the ground.
        projectedBikeForward_ =
            Vector3::Normalize(Vector3::ProjectOnPlane(rotator.forward(), Vector3::up()));
        projectedBikeUp_ = Vector3::up();
    }
    // The normal is world up here, so the heading in the air is simply levelled.
    if (!bikeIsGrounded) {
        projectedBikeForward_ =
            Vector3::Normalize(Vector3::ProjectOnPlane(rotator.forward(), groundNormal_));
        projectedBikeUp_ = groundNormal_;
    }
    // Events fire on a change only, and after the axes are settled, so listeners find the new
    // frame in place.
    if (bikeIsGrounded != wasGrounded_) {
        if (bikeIsGrounded)
            bikeEvents.OnGrounded.Invoke();
        else
            bikeEvents.OnTakeOff.Invoke();
        wasGrounded_ = bikeIsGrounded;
    }
}

void Tressik::AlignRotator(float dt) {
    engine::Transform& rotator = *parts_.Rotator;
    // RotateVector, with the offset's sine and cosine kept.
    const Vector3 forward =
        Quaternion::AngleAxis(forwardOffsetTurn_(projectedForwardOffsetAngle), -rotator.right()) *
        projectedBikeForward_;
    const Quaternion target = Quaternion::LookRotation(forward, projectedBikeUp_);
    float rate =
        bikeIsGrounded ? bikeSettings.alignRotatorSpeed_Ground : bikeSettings.alignRotatorSpeed_Air;
    // Past full compression this rate replaces the ground or air one: at dt 0.02 the fraction
    // below is 1, so the rotator reaches its target in a single frame.
    if (compression_.total > bikeSuspension.MaxCompression) rate = kOverCompressedAlignRate;
    rotator.SetRotation(Quaternion::Slerp(rotator.rotation(), target, rate * dt));
}
