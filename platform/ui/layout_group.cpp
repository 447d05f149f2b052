/*
 * Measures and places the children of row and column layouts, and holds the helpers other groups
 * build on. For each axis, an input pass sums up what the children need and stores the totals,
 * then a set pass reads those totals and divides the real size. The horizontal input pass must run
 * first because it gathers the child list that the other passes reuse. Row and column groups share
 * the same two routines and differ only in the isVertical flag.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Repeated layout passes mostly arrive at the same values, and comparing first spares a SetLayout
// call when nothing differs.
void SetIfChanged(RectTransform& rect, const RectLayout& wanted) {
    const RectLayout current = rect.layout();
    if (current.anchorMin == wanted.anchorMin && current.anchorMax == wanted.anchorMax &&
        current.anchoredPosition == wanted.anchoredPosition &&
        current.sizeDelta == wanted.sizeDelta)
        return;
    rect.SetLayout(wanted);
}

// Anchors `axis` to the left (0) or top (1) edge and puts the child `pos` in from it.
void PlaceAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor,
                    bool setSize) {
    RectLayout layout = child.layout();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    layout.anchorMin[axis] = edge;
    layout.anchorMax[axis] = edge;
    if (setSize) layout.sizeDelta[axis] = size;
    const float extent = layout.sizeDelta[axis] * scaleFactor;
    // The anchored position is that of the pivot, and y points up, so distances from the top are
    // negative. A child 10 below the top, 40 high with pivot 0.5, gets -10 - 20 = -30.
    layout.anchoredPosition[axis] =
        axis == 0 ? pos + extent * layout.pivot[axis] : -pos - extent * (1.0f - layout.pivot[axis]);
    SetIfChanged(child, layout);
}

}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransformOf(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt on each run and holds plain pointers, so children added, removed or
    // deactivated later show up only after the next run. Inactive children and those that opt out
    // take no space.
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) rectChildren_.push_back(rect);
    }
}

// Totals include the padding; SetChildrenAlongAxis relies on that when it compares them with the
// full size.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// Takes the space needed without padding and returns the distance from the left or top edge. With
// 300 available, 200 needed and padding of 10 on both sides, the surplus is 80, and centring
// starts at 10 + 40 = 50. If the content is too large the surplus is negative, so centred content
// sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + paddingOnAxis);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

// The size of 0 is a filler: setSize is false, so the child keeps its own.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    PlaceAlongAxis(child, axis, pos, 0.0f, 1.0f, false);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    PlaceAlongAxis(child, axis, pos, size, 1.0f, true);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos,
                                             float scaleFactor) {
    PlaceAlongAxis(child, axis, pos, 0.0f, scaleFactor, false);
}

// The scale affects only the pivot offset; the size is stored unscaled because the child's
// transform applies the scale itself.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size,
                                             float scaleFactor) {
    PlaceAlongAxis(child, axis, pos, size, scaleFactor, true);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled can neither shrink nor grow, so minimum and
        // preferred are both its current size.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Gives each child a share of the surplus. For a child that is not controlled, only its slot
    // grows, and the child is aligned within it.
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // Across the flow (heights of a row) the largest child counts; along it, the sum.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = child->transform().localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            // Padding is added to each candidate because the starting total already contains it;
            // the largest child decides.
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, including the last. Three children of 50 with spacing
    // 10 and padding 20 give 20 + 180 - 10 = 190. With no children no gap was added, so none is
    // removed.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis, and the group's own size on that
// axis already settled.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Reversal changes only the order of visiting; positions still run from the left or top.
    const auto childAt = [&](int i) -> RectTransform& {
        return *children[reverseArrangement ? count - 1 - i : i];
    };
    const auto scaleOf = [&](const RectTransform& child) {
        return useScale ? child.transform().localScale()[axis] : 1.0f;
    };

    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(child);
            // A child with no flexible size stops at its preferred size: 200 of room with a
            // preferred size of 120 gives 120, while a flexible one takes all 200. The minimum
            // wins even if it exceeds the room.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // Aligns a child inside a slot wider than itself: 40 wide in a slot of 200 at
                // alignment 0.5 is moved by 80.
                const float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // If nobody wants the surplus, the whole block is aligned. GetStartOffset adds the padding
        // itself, so it is taken out of the total first.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            const float paddingOnAxis =
                static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingOnAxis);
        } else {
            // A surplus of 60 with flexible sizes 1 and 2 gives 20 per unit, so the children grow
            // by 20 and 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Tells how far children can grow from minimum towards preferred: totals of 100 and 200 in a
    // size of 150 give 0.5. Equal totals would divide by zero and leave nothing to blend.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(child);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the scaled sums from CalcAlongAxis.
        pos += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Refreshes the child list before measuring; the vertical pass goes without this and reuses
    // it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As in a row, the list must be fresh before the widths are compared.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    // Widths lie across a column, so each child is fitted to the inner width on its own and no
    // surplus is shared out.
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
