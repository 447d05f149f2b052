/*
 * Resizes a rectangle to its own minimum or preferred layout size, one axis per call.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetLayoutAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransformOf(gameObject());
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                               : LayoutUtility::GetPreferredSize(rect, axis);
    const RectAxis which = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    // Differences up to 0.0001 are ignored, so rounding noise does not cause a new resize on each
    // layout pass.
    if (Mathf::Abs(rect.rect().size()[axis] - size) > 0.0001f)
        rect.SetSizeWithCurrentAnchors(which, size);
}

}  // namespace engine
