#pragma once

#include <array>
#include <vector>

#include "platform/animation/humanoid_bones.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Animator;
class GameObject;
class Rigidbody;
class Transform;

enum class LyingState { None, OnBack, FaceDown };

// A humanoid's physical double: capsule bodies on the main bones, held by limited joints,
// that blend with the animated pose. Muscles turn each body toward its bone's animated
// rotation relative to the body it hangs from (the hips are free) with the current power;
// `ragdollBlend` shows the animated pose (0) or the bodies (1). Built when the component wakes,
// from the animator's bones, under the object (so the object's bodies can be set at once); from its
// start the bodies stand apart in the scene and go with the component. In free fall the object
// follows the hips.
class AnimatedRagdoll final : public Component {
public:
    WeakRef<Animator> animator;
    int puppetLayer = 0;
    float totalMass = 70.0f;

    float ragdollBlend = 1.0f;  // 0 the animated pose, 1 the bodies
    float musclePower = 1.0f;   // 0 limp, 1 holding the animated pose

    // Pushes every body with an acceleration that starts at `power` and dies out over
    // `seconds` (it carries about a fifth of `power` in all).
    void ImpactAllBones(const Vector3& power, float seconds);
    void SwitchToFreeFall(bool on, float delay = 0.0f);
    bool freeFall() const { return freeFall_; }
    void FadeRagdollBlend(float target, float seconds, float delay = 0.0f);
    // Fades the muscle power to `target` over `seconds`, after `delay`.
    void FadeMuscles(float target, float seconds, float delay = 0.0f);

    // How the body lies, judged by the hips' front against `up`: a body more upright than
    // `tolerance` from lying is not lying (none); one lying on its side counts by the side of
    // its front unless `includeSides`, when within `tolerance` of the side it is none too.
    LyingState GetLyingState(const Vector3& up = Vector3::up(), bool allowNone = false,
                             bool includeSides = false, float tolerance = 0.35f,
                             bool quadruped = false) const;
    // The mean speed of the bodies, the chest's left out when asked.
    float LimbsVelocity(bool excludeChest = true) const;
    // A ray down from the hips.
    bool GroundProbe(int layerMask, float distance = 0.5f, const Vector3& up = Vector3::up()) const;
    // A heading along the lying body, upright: toward the feet when on the back (he sits up
    // facing them), toward the head when face down.
    Quaternion HipsToHeadRotation(const Vector3& up = Vector3::up(), bool onBack = true) const;

    // Hands the pose back to the animator: the bodies follow it, the lying pose is kept for
    // the stand-up blend, and the object is put on the ground under the hips.
    void SwitchToAnimator(bool enabled = true, float delay = 0.0f);
    bool animatorControl() const { return animatorControl_; }
    // Blends from the kept lying pose to the animated one.
    void StandUpBlend(float ragdollBlendTarget, float muscle, float seconds,
                      float backCollisionDelay = 0.0f);
    // Holds full muscle power for `seconds`, reached within `rampSeconds`.
    void ForceAnimatedPose(float seconds, float rampSeconds);

    // The angular velocity (radians per second over one fixed step) that turns `from` into
    // `to`; `shortest` takes the short way round.
    static Vector3 QuaternionToAngularVelocity(const Quaternion& from, const Quaternion& to,
                                               bool shortest = true);

    Rigidbody* body(HumanBodyBones bone) const;
    const std::vector<WeakRef<Rigidbody>>& bodies() const { return bodyList_; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Fade {
        float from = 0.0f, to = 0.0f, delay = 0.0f, length = 0.0f, elapsed = 0.0f;
        bool running = false;
        float Advance(float current, float dt);
    };
    struct Part {
        HumanBodyBones bone = HumanBodyBones::LastBone;
        int parent = -1;  // the part it is joined to
        WeakRef<Transform> boneTransform;
        WeakRef<Rigidbody> body;
        Vector3 animatedPosition;
        Quaternion animatedRotation = Quaternion::identity();
        Vector3 keptPosition;
        Quaternion keptRotation = Quaternion::identity();
    };

    void Build();
    void CaptureAnimated();
    void FollowAnimated();
    void DriveMuscles(float dt);
    const Part* Find(HumanBodyBones bone) const;

    std::vector<Part> parts_;
    std::vector<WeakRef<Rigidbody>> bodyList_;
    WeakRef<GameObject> puppet_;
    Fade blendFade_, muscleFade_;
    Vector3 impact_;
    float impactLength_ = 0.0f, impactElapsed_ = 0.0f;
    float freeFallDelay_ = -1.0f;
    bool freeFallTarget_ = false;
    bool freeFall_ = false;
    float animatorDelay_ = -1.0f;
    bool animatorControl_ = false;
    bool keptPose_ = false;
    float forceLeft_ = 0.0f, forceRamp_ = 0.0f, forceElapsed_ = 0.0f;
};

}  // namespace engine
