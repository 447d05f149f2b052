/*
 * Resolves one layout size per axis from the elements on an object. The size getters share
 * LayoutProperty and differ in the property they pass; IgnoresLayout checks a separate opt-out.
 */
#include "platform/ui/layout_element.h"

#include <climits>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine::LayoutUtility {

namespace {

// The value of the highest-priority enabled element that has one; ties take the largest.
template <class Property>
float LayoutProperty(const RectTransform& rect, float fallback, Property&& property) {
    float value = fallback;
    int bestPriority = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        const auto* element = ComponentCast<const ILayoutElement>(c.get());
        if (!element || !c->enabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float v = property(*element);
        // Skipped before bestPriority rises, so an element without an opinion does not hide lower
        // ones: priority 1 returning -1 and priority 0 returning 64 give 64. Zero counts as an
        // opinion.
        if (v < 0.0f) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, 0.0f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.minWidth() : e.minHeight();
    });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = LayoutProperty(rect, 0.0f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    });
    // Minimum and preferred may come from different elements, so they can disagree: minimum 80
    // with preferred 50 gives 80.
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, 0.0f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    });
}

bool IgnoresLayout(const RectTransform& rect) {
    // One enabled element asking is enough, whatever its priority; a disabled one has no say.
    for (const LayoutElement* element : rect.gameObject().GetComponents<LayoutElement>())
        if (element->enabled() && element->ignoreLayout) return true;
    return false;
}

}  // namespace engine::LayoutUtility
