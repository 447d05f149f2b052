/*
 * Stateless arithmetic for anchored rectangles and for canvas scale. Size and pivot position are
 * derived from a layout and its parent's rectangle. The corner offsets are another view of
 * anchoredPosition and sizeDelta, so their setters rewrite just those two fields.
 */
#include "platform/ui/rect_math.h"

#include <cmath>

namespace engine::RectMath {

Vector2 Size(const RectLayout& layout, const Vector2& parentSize) {
    // With a parent 800 wide, anchors 0.25 and 0.75 and sizeDelta 20, the width is 400 + 20 = 420.
    // Equal anchors leave sizeDelta as the whole size.
    return Vector2::Scale(parentSize, layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

Rect LocalRect(const RectLayout& layout, const Vector2& parentSize) {
    const Vector2 size = Size(layout, parentSize);
    return Rect(-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y);
}

Vector2 AnchorReference(const RectLayout& layout, const Rect& parentRect) {
    // The pivot picks the point within the anchor span; unclamped, so a pivot outside 0..1
    // extrapolates.
    const Vector2 fraction{
        Mathf::LerpUnclamped(layout.anchorMin.x, layout.anchorMax.x, layout.pivot.x),
        Mathf::LerpUnclamped(layout.anchorMin.y, layout.anchorMax.y, layout.pivot.y)};
    return parentRect.min() + Vector2::Scale(parentRect.size(), fraction);
}

Vector2 PivotPositionInParent(const RectLayout& layout, const Rect& parentRect) {
    return AnchorReference(layout, parentRect) + layout.anchoredPosition;
}

Vector2 AnchoredPositionFor(const RectLayout& layout, const Rect& parentRect,
                            const Vector2& localPosition) {
    return localPosition - AnchorReference(layout, parentRect);
}

Vector2 OffsetMin(const RectLayout& layout) {
    return layout.anchoredPosition - Vector2::Scale(layout.sizeDelta, layout.pivot);
}

Vector2 OffsetMax(const RectLayout& layout) {
    return layout.anchoredPosition +
           Vector2::Scale(layout.sizeDelta, Vector2::one() - layout.pivot);
}

void SetOffsetMin(RectLayout& layout, const Vector2& offsetMin) {
    const Vector2 change = offsetMin - OffsetMin(layout);
    layout.sizeDelta -= change;
    // With pivot 0.5, size 100 and position 0, moving the minimum from -50 to -30 gives size 80
    // and position 10, so the maximum stays at 10 + 40 = 50.
    layout.anchoredPosition += Vector2::Scale(change, Vector2::one() - layout.pivot);
}

void SetOffsetMax(RectLayout& layout, const Vector2& offsetMax) {
    const Vector2 change = offsetMax - OffsetMax(layout);
    layout.sizeDelta += change;
    layout.anchoredPosition += Vector2::Scale(change, layout.pivot);
}

float ScaleFactorForScreen(const Vector2& screenSize, const Vector2& referenceResolution,
                           float matchWidthOrHeight) {
    // A side of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps the scale symmetric: doubling one side counts as halving.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Twice the reference width and half its height give 1 and -1; an even blend is 0, so the
    // scale is 1.
    const float blended = Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight);
    return std::exp2(blended);
}

}  // namespace engine::RectMath
