#pragma once

#include <memory>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Transform;

// One constraint of a rig, bending bones toward target objects after the animator has
// posed them; `weight` blends from the animated pose (0) to the constrained one (1).
class RigConstraint {
public:
    virtual ~RigConstraint() = default;
    float weight = 1.0f;
    virtual void Evaluate() = 0;
};

// The constrained object takes its source's world pose, kept at the offset it had when
// the constraint was made when `maintainOffset`.
class MultiParentConstraint final : public RigConstraint {
public:
    MultiParentConstraint(Transform& constrained, Transform& source, bool maintainOffset);
    void Evaluate() override;

private:
    WeakRef<Transform> constrained_;
    WeakRef<Transform> source_;
    Vector3 positionOffset_;
    Quaternion rotationOffset_ = Quaternion::identity();
};

// Spreads the rotation of a chain from its root's target to its tip's target: each bone
// of the chain, root to tip, takes the world rotation blended between the two by its place.
class TwistChainConstraint final : public RigConstraint {
public:
    // `chain` from root to tip (at least two bones).
    TwistChainConstraint(std::vector<Transform*> chain, Transform& rootTarget,
                         Transform& tipTarget);
    void Evaluate() override;

private:
    std::vector<WeakRef<Transform>> chain_;
    std::vector<Quaternion> rest_;  // each bone's rest rotation relative to the root's
    WeakRef<Transform> rootTarget_;
    WeakRef<Transform> tipTarget_;
};

// Bends a limb of two bones (root, mid, tip) so the tip reaches the target, the mid joint
// bending toward the hint; the tip takes the target's rotation. A target out of reach
// stretches the limb straight toward it.
class TwoBoneIKConstraint final : public RigConstraint {
public:
    TwoBoneIKConstraint(Transform& root, Transform& mid, Transform& tip, Transform& target,
                        Transform* hint, bool tipRotation = true);
    void Evaluate() override;

    // The mid joint's place for a limb of bone lengths a and b from `root` reaching toward
    // `target` and bending toward `hint`; pure geometry for tests.
    static Vector3 SolveMid(const Vector3& root, const Vector3& target, const Vector3& hint,
                            float a, float b);

private:
    WeakRef<Transform> root_, mid_, tip_, target_, hint_;
    bool tipRotation_ = true;
};

// Turns the constrained object so its local `aimAxis` points at the target, keeping its
// local `upAxis` toward world up, within `maxAngle` degrees of its animated aim.
class AimConstraint final : public RigConstraint {
public:
    AimConstraint(Transform& constrained, Transform& target, const Vector3& aimAxis,
                  const Vector3& upAxis, float maxAngle = 70.0f);
    void Evaluate() override;

private:
    WeakRef<Transform> constrained_;
    WeakRef<Transform> target_;
    Vector3 aimAxis_;
    Vector3 upAxis_;
    float maxAngle_;
};

// Runs a rig's constraints in order once per frame, after the animators have written; with
// `cullWhenDrawnNowhere`, not in a run that draws no picture (the pose is only seen).
class RigBuilder final : public Component {
public:
    std::vector<std::unique_ptr<RigConstraint>> constraints;
    float weight = 1.0f;
    bool cullWhenDrawnNowhere = false;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto constraint = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *constraint;
        constraints.push_back(std::move(constraint));
        return made;
    }
    void LateUpdate() override;
    void Evaluate();
};

}  // namespace engine
