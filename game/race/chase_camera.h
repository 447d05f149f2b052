#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Transform;
}

// Where a chase camera sits: `distance` behind its target along the target's heading (its
// forward axis seen from above, in degrees about world up), `height` above it, looking at a
// point `lookHeight` above the target. The heading follows the target's with
// `headingSharpness` (the share of the gap closed per second grows with it).
struct ChaseCameraRules {
    float distance = 5.0f;
    float height = 2.0f;
    float lookHeight = 1.0f;
    float headingSharpness = 6.0f;

    // The heading of a forward axis; `previous` when the axis points straight up or down.
    static float HeadingOf(const engine::Vector3& forward, float previous);
    float FollowHeading(float current, float target, float deltaTime) const;
    engine::Vector3 Position(const engine::Vector3& target, float heading) const;
    engine::Vector3 LookPoint(const engine::Vector3& target) const;
};

// The camera of the test drive: follows its target from behind every LateUpdate; the first
// frame puts it in place at once.
class ChaseCamera : public engine::Component {
public:
    ChaseCameraRules rules;
    engine::WeakRef<engine::Transform> target;

    void LateUpdate() override;
    // Puts the camera behind the target now, without easing.
    void Snap();

private:
    void Place(float heading);

    float heading_ = 0.0f;
    bool placed_ = false;
};
