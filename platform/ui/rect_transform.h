#pragma once

#include <array>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_math.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI object. It sits beside the object's Transform: scale, rotation and
// parenting stay on the Transform, and the rectangle writes the Transform's local position
// (x, y) from its anchors so that world queries see the laid-out pose. A local position
// written straight to the Transform (a tween, a scroll) is read back as a new anchoredPosition.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return layout_.anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return layout_.anchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return layout_.pivot; }
    void SetPivot(const Vector2& value);
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Sets all of anchors, pivot, anchoredPosition and sizeDelta at once.
    void SetLayout(const RectLayout& layout);
    RectLayout layout() const;

    // Own rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Keeps the anchors and sets sizeDelta so that the rectangle gets `size` along `axis`.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it, with `size` along
    // that edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRectTransform() const;
    // The rectangle the anchors refer to: the parent's, or an empty one at the origin.
    Rect parentRect() const;

    // Writes the Transform's local (x, y) from the layout, then does the same for every
    // rectangle below, so children follow a size change at once.
    void Apply();

private:
    void SyncFromTransform() const;
    void SyncFromTransform(const Rect& parent) const;
    void ApplySelf();
    void ApplySelf(const Rect& parent);
    // The walk of Apply: each rectangle hands its own to its children, so no level asks its
    // parents again.
    void ApplyTree(const Rect& parent);

    mutable RectLayout layout_;
    mutable Vector3 appliedLocalPosition_;
};

// The object's RectTransform, added when it has none yet.
RectTransform& RectTransformOf(GameObject& object);
// A new active object with a RectTransform, under `parent` when given.
GameObject& CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
