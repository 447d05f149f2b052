/*
 * Keeps a camera behind a moving target. Each LateUpdate reads the target's heading, eases the
 * stored heading towards it and places the camera from the result. Only the heading is eased;
 * position follows the target exactly.
 */
#include "game/race/chase_camera.h"

#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

using engine::Vector3;
using engine::Mathf::Rad2Deg;

float ChaseCameraRules::HeadingOf(const Vector3& forward, float previous) {
    const Vector3 flat(forward.x, 0.0f, forward.z);
    // A nearly vertical axis has no usable heading, so the old one is kept.
    if (flat.sqrMagnitude() < 1e-8f) return previous;
    return engine::Mathf::Atan2(flat.x, flat.z) * Rad2Deg;
}

float ChaseCameraRules::FollowHeading(float current, float target, float deltaTime) const {
    // The exponential makes easing independent of frame rate: at sharpness 6, a 1/60 s frame
    // closes about 9.5% of the gap.
    const float share = 1.0f - engine::Mathf::Exp(-headingSharpness * deltaTime);
    return engine::Mathf::LerpAngle(current, target, share);
}

Vector3 ChaseCameraRules::Position(const Vector3& target, float heading) const {
    const float a = heading * engine::Mathf::Deg2Rad;
    // Heading 90 faces +x, so back is (-1, 0, 0).
    const Vector3 back(-engine::Mathf::Sin(a), 0.0f, -engine::Mathf::Cos(a));
    return target + back * distance + Vector3::up() * height;
}

Vector3 ChaseCameraRules::LookPoint(const Vector3& target) const {
    return target + Vector3::up() * lookHeight;
}

void ChaseCamera::LateUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    if (!placed_) {
        Snap();
        return;
    }
    const float wanted = ChaseCameraRules::HeadingOf(followed->forward(), heading_);
    Place(rules.FollowHeading(heading_, wanted, engine::Time::deltaTime()));
}

void ChaseCamera::Snap() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    Place(ChaseCameraRules::HeadingOf(followed->forward(), heading_));
    placed_ = true;
}

// Callers must have checked the target, which is dereferenced here unguarded.
void ChaseCamera::Place(float heading) {
    heading_ = heading;
    const Vector3 at = target.get()->position();
    transform().SetPosition(rules.Position(at, heading));
    transform().LookAt(rules.LookPoint(at));
}
