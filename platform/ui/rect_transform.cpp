/*
 * Keeps a UI rectangle's layout and its Transform's local position in step, in both directions. A
 * setter first takes in an outside move through SyncFromTransform, then edits layout_, then writes
 * the pivot's position back. appliedLocalPosition_ remembers the position last written or read,
 * and a difference from it is the sign of an outside move. Edits that can change the size or pivot
 * go through Apply, which also lays out the rectangles below.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

bool SameExactly(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

// Syncing after the edit would read an outside move against the new anchors and cancel the shift
// they should cause.
void RectTransform::SetAnchorMin(const Vector2& value) {
    SyncFromTransform();
    layout_.anchorMin = value;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    SyncFromTransform();
    layout_.anchorMax = value;
    Apply();
}

void RectTransform::SetPivot(const Vector2& value) {
    SyncFromTransform();
    layout_.pivot = value;
    Apply();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    SyncFromTransform();
    layout_.sizeDelta = value;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return layout_.anchoredPosition;
}

// Without the first sync, the one inside ApplySelf would overwrite the new value with a pending
// outside move. Children are skipped because their positions depend on this rectangle's size and
// pivot, not on where it sits.
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    SyncFromTransform();
    layout_.anchoredPosition = value;
    ApplySelf();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    SyncFromTransform();
    layout_.anchoredPosition = ToVector2(value);
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, value.z});
    // Records the z write as our own. Otherwise ApplySelf would take it for an outside move and
    // recompute anchoredPosition from the old x and y.
    appliedLocalPosition_ = transform().localPosition();
    ApplySelf();
}

Vector2 RectTransform::offsetMin() const {
    SyncFromTransform();
    return RectMath::OffsetMin(layout_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    SyncFromTransform();
    RectMath::SetOffsetMin(layout_, value);
    Apply();
}

Vector2 RectTransform::offsetMax() const {
    SyncFromTransform();
    return RectMath::OffsetMax(layout_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    SyncFromTransform();
    RectMath::SetOffsetMax(layout_, value);
    Apply();
}

// The synced values are replaced at once, but the sync still matters: it updates
// appliedLocalPosition_, so Apply keeps the given anchoredPosition.
void RectTransform::SetLayout(const RectLayout& layout) {
    SyncFromTransform();
    layout_ = layout;
    Apply();
}

RectLayout RectTransform::layout() const {
    SyncFromTransform();
    return layout_;
}

// Climbs through parentRect until a parent has no RectTransform. No sync is needed, since an
// outside move changes neither size nor pivot.
Rect RectTransform::rect() const {
    return RectMath::LocalRect(layout_, parentRect().size());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    SyncFromTransform();
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Vector2 parentSize = parentRect().size();
    // With a parent 800 wide, anchors 0.25 to 0.75 and size 500, sizeDelta becomes 500 - 800 * 0.5
    // = 100.
    layout_.sizeDelta[i] = size - parentSize[i] * (layout_.anchorMax[i] - layout_.anchorMin[i]);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    SyncFromTransform();
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Both anchors meet on the edge, so the span is zero and sizeDelta alone is the size. The
    // other axis keeps its values.
    layout_.anchorMin[i] = anchor;
    layout_.anchorMax[i] = anchor;
    layout_.sizeDelta[i] = size;
    // For Right with inset 10, size 100 and pivot 0.5 this gives -10 - 50 = -60, which leaves the
    // right side 10 inside the parent's edge.
    layout_.anchoredPosition[i] =
        fromEnd ? -inset - size * (1.0f - layout_.pivot[i]) : inset + size * layout_.pivot[i];
    Apply();
}

// Looks at the direct parent only; a plain object in between cuts the chain.
RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect();
}

void RectTransform::Apply() {
    ApplyTree(parentRect());
}

void RectTransform::ApplyTree(const Rect& parent) {
    ApplySelf(parent);
    // Taken after ApplySelf from the parent size passed down. The walk stops at a child without a
    // RectTransform.
    const Rect own = RectMath::LocalRect(layout_, parent.size());
    for (Transform* child : transform().children())
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) rect->ApplyTree(own);
}

void RectTransform::ApplySelf() {
    ApplySelf(parentRect());
}

void RectTransform::ApplySelf(const Rect& parent) {
    // Marked even when the position stays the same, because the size may have changed.
    Canvas::MarkLayoutInput(gameObject());
    SyncFromTransform(parent);
    const Vector2 p = RectMath::PivotPositionInParent(layout_, parent);
    const Vector3 local = transform().localPosition();
    const Vector3 target{p.x, p.y, local.z};
    if (!SameExactly(local, target)) transform().SetLocalPosition(target);
    // Read back from the Transform so that the next exact comparison finds no difference.
    appliedLocalPosition_ = transform().localPosition();
}

void RectTransform::SyncFromTransform() const {
    // Only a moved transform needs the parent's rectangle.
    if (SameExactly(transform().localPosition(), appliedLocalPosition_)) return;
    SyncFromTransform(parentRect());
}

void RectTransform::SyncFromTransform(const Rect& parent) const {
    // A local position that differs from the one this rectangle wrote was set from outside
    // (a tween, a scroll, a reparent keeping the world pose): it becomes the new position.
    const Vector3 local = transform().localPosition();
    if (SameExactly(local, appliedLocalPosition_)) return;
    // If the anchors put the pivot at x 400 and the Transform was moved to 350, anchoredPosition.x
    // becomes -50.
    layout_.anchoredPosition = RectMath::AnchoredPositionFor(layout_, parent, ToVector2(local));
    appliedLocalPosition_ = local;
}

RectTransform& RectTransformOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

GameObject& CreateUIObject(std::string name, Transform* parent) {
    GameObject& object =
        parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace engine
