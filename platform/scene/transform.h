#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace engine {

class Scene;

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. World position,
// rotation, matrix and lossy scale are each kept and worked out again when first read after
// this transform or one above it changed.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& root();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Local pose.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose.
    Vector3 position() const {
        if (stale_ & kPositionStale) UpdatePosition();
        return worldPosition_;
    }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const {
        if (stale_ & kRotationStale) UpdateRotation();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (scaleStale_) UpdateScale();
        return lossyScale_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }
    void SetRight(const Vector3& v) {
        SetRotation(Quaternion::FromToRotation(Vector3::right(), v));
    }

    const Matrix4x4& localToWorldMatrix() const {
        if (stale_ & kMatrixStale) UpdateMatrix();
        return localToWorld_;
    }
    // Inverted once per change of the pose, when first asked for.
    const Matrix4x4& worldToLocalMatrix() const;

    // Conversions between local and world space.
    Vector3 TransformPoint(const Vector3& p) const {
        return localToWorldMatrix().MultiplyPoint3x4(p);
    }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 TransformVector(const Vector3& v) const {
        return localToWorldMatrix().MultiplyVector(v);
    }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Motion.
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // Set when this transform's pose changes, and on those below it whose kept world values the
    // change made stale; cleared by whoever consumes it.
    bool hasChanged = true;
    // Moves on when the world pose (this transform's or a parent's) changes after it was last
    // computed, so a cache of world-space values can tell whether it is still good.
    uint64_t poseVersion() const { return poseVersion_; }
    // Moves on whenever any transform's lossy scale may have changed (a new local scale, a new
    // parent), so a user of scales can skip looking.
    static uint64_t scaleChanges() { return scaleChanges_; }

    // Internal: moves this hierarchy into `scene` (used by reparenting and persistence).
    void SetSceneRecursively(Scene* scene);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    // World values kept apart, so a reader of one does not pay for the others: a child's
    // position needs its parent's matrix, not its own.
    enum Stale : uint8_t {
        kPositionStale = 1,
        kRotationStale = 2,
        kMatrixStale = 4,
        kAllStale = kPositionStale | kRotationStale | kMatrixStale,
    };
    void MarkDirty();
    // The local pose changed: its matrix, and the world values here and below.
    void LocalChanged();
    // The local scale or the parent changed: the lossy scale here and below.
    void ScaleChanged();
    void DetachFromParent();
    void AttachTo(Transform* parent, int index);
    // Puts this transform in its parent's list of children that keep world values.
    void Kept() const;
    // Each works out a stale world value.
    void UpdatePosition() const;
    void UpdateRotation() const;
    void UpdateMatrix() const;
    void UpdateScale() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    uint64_t poseVersion_ = 1;
    static inline uint64_t scaleChanges_ = 0;
    mutable uint8_t stale_ = kAllStale;
    mutable bool listed_ = false;  // in the parent's list of children that keep world values
    mutable bool inverseStale_ = true;
    mutable bool scaleStale_ = true;
    mutable bool localStale_ = true;
    // Children that may keep world values, so a change walks those, not every child.
    mutable Transform* firstKept_ = nullptr;
    mutable Transform* nextKept_ = nullptr;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Matrix4x4 localMatrix_;
    mutable Vector3 lossyScale_;
};

}  // namespace engine
