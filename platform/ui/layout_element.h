#pragma once

#include "platform/scene/component.h"

namespace engine {

class RectTransform;

// Sizes a layout group reads from its children. -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Sets an object's layout sizes by hand, or takes it out of its parent's layout.
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1.0f;
    float minHeightValue = -1.0f;
    float preferredWidthValue = -1.0f;
    float preferredHeightValue = -1.0f;
    float flexibleWidthValue = -1.0f;
    float flexibleHeightValue = -1.0f;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

// The sizes of a rectangle as every layout element on its object says (axis 0 width, 1 height).
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
// At least the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
// True when the object asks its parent's layout to leave it alone.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
