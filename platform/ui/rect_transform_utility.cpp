/*
 * Finds where a screen point falls on a rectangle by casting a ray along +z onto the rectangle's
 * plane, then takes the hit into local space and tests it against the rectangle's bounds. Each
 * step builds on the one before it and passes a miss on as false, leaving the output argument
 * untouched.
 */
#include "platform/ui/rect_transform_utility.h"

#include "platform/math/plane.h"
#include "platform/math/ray.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        Vector3& worldPoint) {
    const Transform& t = rect.transform();
    // The normal is turned with the transform, so a tilted rectangle is hit at its true depth
    // under the point.
    const Plane plane(t.rotation() * Vector3::back(), t.position());
    // Start well in front of any UI so rectangles tilted towards the viewer are still found.
    const Ray ray(Vector3(screenPoint.x, screenPoint.y, -10000.0f), Vector3::forward());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    // Undoing the transform gives a point in the same space as rect.rect(), which is what the
    // containment test needs.
    localPoint = ToVector2(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect.rect().Contains(local);
}

}  // namespace engine::RectTransformUtility
