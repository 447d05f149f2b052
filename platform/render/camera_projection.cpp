/*
 * Converts points between world, viewport and screen space for a perspective camera, and tests
 * boxes against its view volume. Viewport space is the hub: screen conversions only shift and
 * scale by pixelRect, then hand over to the viewport ones. The point conversions work from the
 * pose directly, while the matrices serve drawing and culling.
 */
#include "platform/render/camera_projection.h"

#include "platform/math/mathf.h"
#include "platform/math/vector4.h"

namespace engine {

float CameraProjection::aspect() const {
    return pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f;
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    // The inverse pose is applied first and the flip last, so a point 5 ahead of the camera ends
    // at z -5.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
           Matrix4x4::TRS(position, rotation, Vector3::one()).inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float tanHalf = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // A point in the camera's plane has no projection: the centre, not a division by zero.
    if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    // With a 60 degree view tanHalf is about 0.577, so a point 10 ahead and 5.77 up gets ndcY 1,
    // the top edge. Behind the camera z is negative and mirrors x and y; callers can tell by the
    // returned z.
    const float ndcX = local.x / (local.z * tanHalf * aspect());
    const float ndcY = local.y / (local.z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = viewport.z;
    // Undoes WorldToViewportPoint step by step. A depth of 0 gives the camera's position whatever
    // x and y are.
    const Vector3 local((viewport.x * 2.0f - 1.0f) * depth * tanHalf * aspect(),
                        (viewport.y * 2.0f - 1.0f) * depth * tanHalf, depth);
    return position + rotation * local;
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    // The direction needs a nonzero nearClipPlane, or both points coincide.
    return Ray(onNear, onNear - position);
}

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& screen) const {
    // An empty rectangle divides by 1 instead of 0.
    const float w = pixelRect.width > 0.0f ? pixelRect.width : 1.0f;
    const float h = pixelRect.height > 0.0f ? pixelRect.height : 1.0f;
    return {(screen.x - pixelRect.x) / w, (screen.y - pixelRect.y) / h, screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& viewport) const {
    return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height,
            viewport.z};
}

Frustum Frustum::FromClipMatrix(const Matrix4x4& m) {
    const Vector4 rows[4] = {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = 0; sign < 2; ++sign) {
            // A point is inside when -w <= x <= w, and likewise for y and z, so row 3 plus or
            // minus an axis row gives that pair of planes.
            const Vector4 p = sign == 0 ? rows[3] + rows[axis] : rows[3] - rows[axis];
            const Vector3 n(p.x, p.y, p.z);
            const float length = n.magnitude();
            Side& side = f.sides[axis * 2 + sign];
            // Dividing by the normal's length makes distance a true length. A degenerate plane
            // becomes all zeros and rejects nothing.
            side.normal = length > 0.0f ? n / length : Vector3::zero();
            side.distance = length > 0.0f ? p.w / length : 0.0f;
        }
    }
    return f;
}

bool Frustum::Intersects(const Vector3& center, const Vector3& extents) const {
    for (const Side& side : sides) {
        // How far the box extends along the normal: extents (1, 2, 3) against normal (0, 1, 0)
        // reach 2, so a centre 1.5 outside is kept and one 2.5 outside is rejected.
        const float reach = Mathf::Abs(side.normal.x) * extents.x +
                            Mathf::Abs(side.normal.y) * extents.y +
                            Mathf::Abs(side.normal.z) * extents.z;
        if (Vector3::Dot(side.normal, center) + side.distance < -reach) return false;
    }
    return true;
}

}  // namespace engine
