#pragma once

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace engine {

// The maths of a perspective camera at a pose. The scene is left-handed (x right, y up, z
// forward); the matrices are right-handed for OpenGL: the view flips z so the camera looks
// down -z, and depth maps to -1..1. Screen points are pixels from the lower left of the
// screen with z the distance in front of the camera along its forward axis; viewport points
// are 0..1 across the camera's rectangle.
struct CameraProjection {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect pixelRect{0.0f, 0.0f, 1280.0f, 720.0f};

    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
};

// The six planes of a view volume, each facing inwards.
struct Frustum {
    struct Side {
        Vector3 normal;
        float distance = 0.0f;
    };
    Side sides[6];

    // From an OpenGL clip matrix (projection * view).
    static Frustum FromClipMatrix(const Matrix4x4& clip);
    // True unless the box lies wholly outside one plane (may keep some boxes off screen).
    bool Intersects(const Vector3& center, const Vector3& extents) const;
};

}  // namespace engine
