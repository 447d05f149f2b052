#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/camera_projection.h"
#include "platform/scene/component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective view of the scene from the object's pose into its rectangle of the screen.
// Cameras draw in order of `depth`, lowest first; each draws the layers in `cullingMask`.
class Camera final : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // of the screen, 0..1
    // Per layer: meshes farther than this are not drawn; 0 keeps the far plane.
    std::array<float, 32> layerCullDistances{};

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, by depth (ties in the order enabled).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const { return projection().aspect(); }
    // The projection at the current pose and screen size.
    CameraProjection projection() const;
    Matrix4x4 worldToCameraMatrix() const { return projection().worldToCameraMatrix(); }
    Matrix4x4 projectionMatrix() const { return projection().projectionMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& p) const {
        return projection().WorldToScreenPoint(p);
    }
    Vector3 ScreenToWorldPoint(const Vector3& p) const {
        return projection().ScreenToWorldPoint(p);
    }
    Vector3 WorldToViewportPoint(const Vector3& p) const {
        return projection().WorldToViewportPoint(p);
    }
    Vector3 ViewportToWorldPoint(const Vector3& p) const {
        return projection().ViewportToWorldPoint(p);
    }
    Ray ScreenPointToRay(const Vector3& p) const { return projection().ScreenPointToRay(p); }
    Ray ViewportPointToRay(const Vector3& p) const { return projection().ViewportPointToRay(p); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
