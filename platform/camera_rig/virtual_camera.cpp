/*
 * Works out where a virtual camera stands and which way it faces: position first, then rotation as
 * seen from that position, then noise. The raw pose and the heading carry over between updates as
 * the start of the next damped step, while the published state may have noise on top. Until
 * placed_ is set, transposer and look-at results are taken whole instead of damped.
 */
#include "platform/camera_rig/virtual_camera.h"

#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

// Degrees about world up: +z gives 0 and +x gives 90. A forward that points straight up or down
// has no heading, so the previous one is kept.
float HeadingOf(const Vector3& forward, float previous) {
    const Vector3 flat(forward.x, 0.0f, forward.z);
    if (flat.sqrMagnitude() < 1e-8f) return previous;
    return Mathf::Atan2(flat.x, flat.z) * Mathf::Rad2Deg;
}

}  // namespace

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    rawPosition_ = position;
    rawRotation_ = rotation;
    state_.position = position;
    state_.rotation = rotation;
    state_.fieldOfView = fieldOfView;
    // Heading damping starts from heading_, so without this the next transposer update could swing
    // round from the old heading.
    heading_ = HeadingOf(rotation * Vector3::forward(), heading_);
    placed_ = true;
    transform().SetPositionAndRotation(position, rotation);
}

Vector3 VirtualCamera::BodyPosition(Transform* target, float deltaTime) {
    switch (body) {
        case CameraBody::DoNothing:
            return transform().position();
        case CameraBody::HardLockToTarget:
            return target ? target->position() : transform().position();
        case CameraBody::Transposer:
            break;
    }
    if (!target) return rawPosition_;
    Quaternion frame;
    if (transposer.useTargetRotation) {
        frame = target->rotation();
    } else {
        const float wanted = HeadingOf(target->forward(), heading_);
        // LerpAngle takes the short way round: from 350 to 10 degrees it turns 20, not 340.
        heading_ = placed_ ? Mathf::LerpAngle(heading_, wanted,
                                              headingShare_(transposer.headingDamping, deltaTime))
                           : wanted;
        frame = Quaternion::EulerY(heading_);
    }
    const Vector3 desired = target->position() + frame * transposer.followOffset;
    if (!placed_) return desired;
    // Damped per axis of the frame, so the lag behind a fast bike is set apart from the lag
    // in height.
    const Vector3 gap = Quaternion::Inverse(frame) * (desired - rawPosition_);
    // Each share is the part of the gap closed in this step: a gap of 2 along z with a share of
    // 0.25 moves the camera 0.5 along the frame's z.
    const Vector3 moved(gap.x * axisShares_[0](transposer.damping.x, deltaTime),
                        gap.y * axisShares_[1](transposer.damping.y, deltaTime),
                        gap.z * axisShares_[2](transposer.damping.z, deltaTime));
    return rawPosition_ + frame * moved;
}

Quaternion VirtualCamera::AimRotation(Transform* followed, Transform* target, const Vector3& from,
                                      float deltaTime) {
    switch (aim) {
        case CameraAim::DoNothing:
            return transform().rotation();
        case CameraAim::SameAsFollowTarget:
            return followed ? followed->rotation() : rawRotation_;
        case CameraAim::LookAt:
            break;
    }
    if (!target) return rawRotation_;
    const Vector3 point = target->position() + target->rotation() * lookAtOffset;
    const Vector3 toward = point - from;
    if (toward.sqrMagnitude() < 1e-8f) return rawRotation_;
    const Quaternion wanted = Quaternion::LookRotation(toward, Vector3::up());
    if (!placed_) return wanted;
    return Quaternion::Slerp(rawRotation_, wanted, DampShare(aimDamping, deltaTime));
}

void VirtualCamera::UpdateState(float deltaTime, Transform* rigFollow, Transform* rigLookAt) {
    Transform* followed = follow ? follow.get() : rigFollow;
    Transform* looked = lookAt ? lookAt.get() : rigLookAt;
    rawPosition_ = BodyPosition(followed, deltaTime);
    rawRotation_ = AimRotation(followed, looked, rawPosition_, deltaTime);
    // Set only after both calls above, since each tests it to decide whether to damp.
    placed_ = true;
    transform().SetPositionAndRotation(rawPosition_, rawRotation_);

    state_.position = rawPosition_;
    state_.rotation = rawRotation_;
    state_.fieldOfView = fieldOfView;
    // Noise goes into state_ only; in the raw pose it would feed into the next damped step and
    // build up.
    if (noiseEnabled) {
        noise.Advance(deltaTime);
        state_.position = rawPosition_ + rawRotation_ * noise.PositionOffset();
        state_.rotation = rawRotation_ * noise.RotationOffset();
    }
}

}  // namespace engine
