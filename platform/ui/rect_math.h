#pragma once

#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace engine {

// The placement of a UI rectangle inside its parent: anchors and pivot as fractions of the
// parent's rectangle, the pivot's offset from the anchor reference point and the size beyond
// the anchored span.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

// Pure rectangle rules; the RectTransform component applies them to the scene.
namespace RectMath {

// Own size: the parent's size over the anchored span plus sizeDelta.
Vector2 Size(const RectLayout& layout, const Vector2& parentSize);
// Own rectangle in its local space, relative to the pivot.
Rect LocalRect(const RectLayout& layout, const Vector2& parentSize);
// Where the anchors put the pivot before anchoredPosition, in the parent's local space.
Vector2 AnchorReference(const RectLayout& layout, const Rect& parentRect);
// Local position (x, y) of the pivot in the parent's local space.
Vector2 PivotPositionInParent(const RectLayout& layout, const Rect& parentRect);
// The anchoredPosition that puts the pivot at `localPosition` in the parent.
Vector2 AnchoredPositionFor(const RectLayout& layout, const Rect& parentRect,
                            const Vector2& localPosition);

// Corners relative to the anchors (lower left and upper right).
Vector2 OffsetMin(const RectLayout& layout);
Vector2 OffsetMax(const RectLayout& layout);
// Moves one corner and keeps the other where it was.
void SetOffsetMin(RectLayout& layout, const Vector2& offsetMin);
void SetOffsetMax(RectLayout& layout, const Vector2& offsetMax);

// Scale of a canvas that scales with the screen: the reference resolution matched to the screen
// by width (0), height (1) or a blend of the two in log space.
float ScaleFactorForScreen(const Vector2& screenSize, const Vector2& referenceResolution,
                           float matchWidthOrHeight);

}  // namespace RectMath

}  // namespace engine
