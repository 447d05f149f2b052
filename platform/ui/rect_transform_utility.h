#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

class RectTransform;

// Screen and rectangle conversions for screen-space canvases, whose world space is screen
// pixels (the view looks along +z).
namespace RectTransformUtility {

// The point of the rectangle's plane under `screenPoint`, in the rectangle's local space;
// false when the plane is edge-on to the view.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);

}  // namespace RectTransformUtility

}  // namespace engine
