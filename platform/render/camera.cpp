/*
 * Keeps enabled cameras in the shared render registry and turns a camera's settings into the
 * values a frame is drawn with. Enabling lists the camera, disabling or destroying it takes it
 * off, and main() and allCameras() read that list. projection() copies pose, lens and pixelRect()
 * into a CameraProjection, which does the maths.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/render_registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/screen.h"

namespace engine {

Camera::~Camera() {
    RenderRegistry::Remove(RenderRegistry::Get().cameras, this);
}

void Camera::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Get().cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Get().cameras, this);
}

Camera* Camera::main() {
    for (Camera* camera : RenderRegistry::Get().cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, because main() depends on the registry's own order.
    std::vector<Camera*> cameras = RenderRegistry::Get().cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const Rect r{Mathf::Clamp01(rect.x), Mathf::Clamp01(rect.y), 0.0f, 0.0f};
    const float xMax = Mathf::Clamp01(rect.xMax());
    const float yMax = Mathf::Clamp01(rect.yMax());
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Edges are clamped, not the width: x -0.25 with width 0.75 on a 1280 pixel screen covers 0 to
    // 640.
    return Rect::MinMaxRect(r.x * w, r.y * h, Mathf::Max(xMax, r.x) * w, Mathf::Max(yMax, r.y) * h);
}

CameraProjection Camera::projection() const {
    CameraProjection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.pixelRect = pixelRect();
    return p;
}

}  // namespace engine
