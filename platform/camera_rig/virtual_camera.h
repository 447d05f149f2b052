#pragma once

#include "platform/camera_rig/camera_noise.h"
#include "platform/camera_rig/camera_pose.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Transform;

// How a virtual camera places itself.
enum class CameraBody {
    DoNothing,         // where its own transform is
    Transposer,        // at an offset from the follow target in the target's heading frame
    HardLockToTarget,  // on the follow target
};

// How a virtual camera turns.
enum class CameraAim {
    DoNothing,           // as its own transform
    LookAt,              // towards the look-at target (plus an offset)
    SameAsFollowTarget,  // as the follow target
};

// The follow offset and its damping, in the follow target's heading frame: x right, y up,
// z forward. With `useTargetRotation` the frame turns with the target in full (pitch and
// roll too); otherwise only with its heading about world up.
struct CameraTransposer {
    Vector3 followOffset{0.0f, 2.0f, -5.0f};
    Vector3 damping{0.3f, 0.3f, 0.3f};  // seconds, per axis of the frame
    float headingDamping = 0.2f;        // seconds
    bool useTargetRotation = false;
};

// One camera pose of a rig: it follows and looks at targets, with damping, a lens and
// noise. The rig's state-driven camera moves it on while it is live and reads its pose.
class VirtualCamera final : public Component {
public:
    WeakRef<Transform> follow;
    WeakRef<Transform> lookAt;
    CameraBody body = CameraBody::Transposer;
    CameraAim aim = CameraAim::LookAt;
    CameraTransposer transposer;
    Vector3 lookAtOffset = Vector3::zero();  // in the look-at target's frame
    float aimDamping = 0.0f;                 // seconds
    float fieldOfView = 60.0f;
    CameraNoise noise;
    bool noiseEnabled = false;

    // The follow offset, null when the body keeps no offset.
    CameraTransposer* GetTransposer() {
        return body == CameraBody::Transposer ? &transposer : nullptr;
    }
    // The noise, null when the camera has none.
    CameraNoise* GetNoise() { return noiseEnabled ? &noise : nullptr; }

    // Moves the pose on by `deltaTime`. `follow`/`lookAt` of its own win over the rig's
    // `rigFollow`/`rigLookAt`. The first update after `Snap` (or ever) places the camera
    // without damping.
    void UpdateState(float deltaTime, Transform* rigFollow, Transform* rigLookAt);
    // The next update places the camera where it should be, without damping.
    void Snap() { placed_ = false; }
    // Puts the camera at this pose now, as if it had been there all along.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    // The pose of the last update, noise included.
    const CameraPose& state() const { return state_; }

private:
    Vector3 BodyPosition(Transform* target, float deltaTime);
    Quaternion AimRotation(Transform* followed, Transform* target, const Vector3& from,
                           float deltaTime);

    CameraPose state_;
    Vector3 rawPosition_ = Vector3::zero();
    Quaternion rawRotation_ = Quaternion::identity();
    float heading_ = 0.0f;
    bool placed_ = false;
    KeptDampShare headingShare_;
    KeptDampShare axisShares_[3];
};

}  // namespace engine
