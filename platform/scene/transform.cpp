/*
 * Stores each transform's local pose and works out world values from the parent chain, keeping
 * them until something they depend on changes. A child that keeps a world position, rotation or
 * matrix enters its parent's firstKept_ list, and MarkDirty follows those lists instead of
 * visiting every child. World scale has its own stale flag and is invalidated through the full
 * child lists. Reparenting detaches, attaches, restores the world pose if asked, then invalidates
 * both sets of values and refreshes the active flags.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/loop/runtime.h"
#include "platform/scene/scene.h"

namespace engine {

Transform::Transform() = default;
// Unlinking is done by the runtime before deletion; nothing to do here.
Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(siblings.begin(), siblings.end(), this);
        return static_cast<int>(it - siblings.begin());
    }
    // Without a parent, the order is the one kept in the scene's list of roots.
    if (Scene* scene = gameObject().scene()) {
        const auto& roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject::TreeChanged(gameObject());
    if (parent_) {
        auto& siblings = parent_->children_;
        std::erase(siblings, this);
        // Clamped after removal, so the range counts only the others. Moving A of A, B, C to index
        // 5 leaves two siblings, clamps to 2 and gives B, C, A.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
    } else if (Scene* scene = gameObject().scene()) {
        scene->RemoveRoot(&gameObject());
        index = std::clamp(index, 0, scene->rootCount());
        scene->AddRoot(&gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // Relies on SetSiblingIndex clamping this large index to the end.
    SetSiblingIndex(1 << 30);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch doesn't end the search. For "Body/Arm" with two children named Body, the
        // second is tried when the first has no Arm.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, so SetParent also refuses to make one its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (parent_) {
        if (listed_) {
            // Walks the links themselves, so removing the first entry needs no special case.
            // listed_ guarantees that this transform is in the list, which is what ends the loop.
            Transform** link = &parent_->firstKept_;
            while (*link != this) link = &(*link)->nextKept_;
            *link = nextKept_;
            nextKept_ = nullptr;
            listed_ = false;
        }
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* scene = gameObject().scene()) {
        scene->RemoveRoot(&gameObject());
    }
}

// Expects a transform that is already detached. A negative or too large index appends; a null
// parent makes it a root of the scene it already belongs to.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& siblings = parent->children_;
        if (index < 0 || index >= static_cast<int>(siblings.size()))
            siblings.push_back(this);
        else
            siblings.insert(siblings.begin() + index, this);
        // The whole subtree follows the new parent's scene, which may differ from the old one.
        SetSceneRecursively(parent->gameObject().scene());
    } else if (Scene* scene = gameObject().scene()) {
        scene->AddRoot(&gameObject(), index);
    }
}

void Transform::SetSceneRecursively(Scene* scene) {
    gameObject().scene_ = scene;
    for (Transform* child : children_) child->SetSceneRecursively(scene);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    const bool wasActive = gameObject().activeInHierarchy();
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // Read before detaching, while the old parent still determines the world pose.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    GameObject::TreeChanged(gameObject());  // the tree it leaves
    DetachFromParent();
    AttachTo(parent, -1);
    GameObject::TreeChanged(gameObject());  // the tree it joins
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRot;
            const Vector3 parentScale = parent_->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale
            // of 0 the 6 is kept, avoiding a division by zero.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ =
                Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                        divide(worldScale.z, parentScale.z));
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local pose is kept, because the same local values now give a different
    // world pose.
    LocalChanged();
    ScaleChanged();
    // Must follow the attachment, as it reads the new parent's flag.
    gameObject().RefreshActiveInHierarchy();
    const bool nowActive = gameObject().activeInHierarchy();
    if (wasActive != nowActive) gameObject().runtime().OnActiveChanged(gameObject(), nowActive);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    LocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized because repeated products of rotations drift away from unit length.
    localRotation_ = Quaternion::Normalize(q);
    LocalChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    // Scale feeds both the matrix and the separately kept world scale, so both must be
    // invalidated.
    LocalChanged();
    ScaleChanged();
}

void Transform::MarkDirty() {
    hasChanged = true;
    const uint8_t was = stale_;
    // Only a transform that keeps a world value can have children that keep one: theirs were
    // worked out from its own.
    if (was == kAllStale) return;
    // The version moves only if the position or the matrix was current. If only the rotation was,
    // both bits are still set and the count stays.
    if ((was & (kPositionStale | kMatrixStale)) != (kPositionStale | kMatrixStale)) ++poseVersion_;
    stale_ = kAllStale;
    Transform* child = firstKept_;
    // The list is emptied before the walk, and each child's link is read before it is cleared.
    // Children enter it again through Kept when they next work out a world value.
    firstKept_ = nullptr;
    while (child) {
        Transform* next = child->nextKept_;
        child->nextKept_ = nullptr;
        child->listed_ = false;
        child->MarkDirty();
        child = next;
    }
}

void Transform::LocalChanged() {
    localStale_ = true;
    MarkDirty();
}

// Puts this transform where the parent's MarkDirty will find it; without that, its kept values
// would outlive a move of the parent. Repeated calls do nothing, and a root has no list to join.
void Transform::Kept() const {
    if (listed_ || !parent_) return;
    nextKept_ = parent_->firstKept_;
    parent_->firstKept_ = const_cast<Transform*>(this);
    listed_ = true;
}

// Uses the parent's matrix but not its own. With an unrotated parent at (10, 0, 0) and scale 2, a
// local (1, 0, 0) becomes (12, 0, 0).
void Transform::UpdatePosition() const {
    worldPosition_ =
        parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
    stale_ &= ~kPositionStale;
    Kept();
}

void Transform::UpdateRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    stale_ &= ~kRotationStale;
    Kept();
}

void Transform::UpdateMatrix() const {
    // Most updates come from a parent that moved; the local matrix is kept until its own pose
    // changes.
    if (localStale_) {
        localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localStale_ = false;
    }
    localToWorld_ =
        parent_ ? MultiplyByAffine(parent_->localToWorldMatrix(), localMatrix_) : localMatrix_;
    stale_ &= ~kMatrixStale;
    Kept();
    // The inverse is only marked here, so its cost falls on callers that ask for
    // worldToLocalMatrix.
    inverseStale_ = true;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Must come before the flag is tested, because refreshing the matrix is what raises
    // inverseStale_.
    const Matrix4x4& localToWorld = localToWorldMatrix();
    if (inverseStale_) {
        worldToLocal_ = localToWorld.inverse();
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // One change: the parent's pose does not depend on this one.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Normalized here because this path bypasses SetLocalRotation.
    localRotation_ =
        Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
    LocalChanged();
}

void Transform::ScaleChanged() {
    ++scaleChanges_;
    // A kept scale below needs the one here kept, so below a stale one all are stale.
    if (scaleStale_) return;
    scaleStale_ = true;
    for (Transform* child : children_) child->ScaleChanged();
}

void Transform::UpdateScale() const {
    // Called for its effect: it makes the parent's scale current too. Otherwise ScaleChanged could
    // stop at a stale parent and leave the value kept here out of date.
    if (parent_) parent_->lossyScale();
    Vector3 scale = localScale_;
    // Multiplies axis by axis and ignores rotation: local x scales of 2, 3 and 4 along the chain
    // give 24.
    for (const Transform* t = parent_; t; t = t->parent_)
        scale = Vector3::Scale(scale, t->localScale_);
    lossyScale_ = scale;
    scaleStale_ = false;
}

// Points undo position, rotation and scale, directions only rotation, vectors rotation and scale.
// For an unrotated transform at (5, 0, 0) with scale 2, the point (7, 0, 0) gives (1, 0, 0), the
// direction (2, 0, 0) is unchanged and the vector (2, 0, 0) gives (1, 0, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point, then adds the point back. Half a turn about y around (1, 0,
    // 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    // A target nearer than 0.00001 units gives no usable direction, so the rotation is left as it
    // was.
    if (forward.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace engine
