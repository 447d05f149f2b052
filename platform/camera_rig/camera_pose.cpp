/*
 * Supplies the arithmetic for moving between camera poses: mixing two poses, weighting a blend
 * over time and closing a gap gradually.
 */
#include "platform/camera_rig/camera_pose.h"

#include "platform/math/mathf.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    const float share = Mathf::Clamp01(t);
    CameraPose pose;
    pose.position = Vector3::Lerp(from.position, to.position, share);
    pose.rotation = Quaternion::Slerp(from.rotation, to.rotation, share);
    pose.fieldOfView = Mathf::Lerp(from.fieldOfView, to.fieldOfView, share);
    return pose;
}

float CameraBlendDefinition::Weight(float elapsed) const {
    if (IsCut()) return 1.0f;
    // The cut test above has already ruled out a time of 0.
    const float t = Mathf::Clamp01(elapsed / time);
    if (style == CameraBlendStyle::Linear) return t;
    // Starts and ends at zero speed: a t of 0.25 gives about 0.156.
    return t * t * (3.0f - 2.0f * t);
}

float DampShare(float damping, float deltaTime) {
    if (!(damping > 0.0f)) return 1.0f;
    if (!(deltaTime > 0.0f)) return 0.0f;
    // ln(100): after `damping` seconds one hundredth of the gap is left.
    constexpr float kLn100 = 4.6051702f;
    // Independent of the frame rate: with a damping of 1, two steps of 0.5 s each leave a tenth,
    // together the same hundredth as one step of 1 s.
    return 1.0f - Mathf::Exp(-kLn100 * deltaTime / damping);
}

}  // namespace engine
