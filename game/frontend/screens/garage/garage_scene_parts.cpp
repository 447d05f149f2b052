/*
 * Sets per-layer culling and canvas scaling once when their objects start, then turns a transform
 * and moves a mirrored probe on each update.
 */
#include "game/frontend/screens/garage/garage_scene_parts.h"

#include <algorithm>

#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/screen.h"

void CameraRenderManager::Start() {
    if (!m_camera) m_camera = gameObject().GetComponent<engine::Camera>();
    if (!m_camera) return;
    std::array<float, 32> distances{};
    const size_t count = std::min<size_t>(camLength.size(), distances.size());
    // Negative entries become 0, entries past the 32nd are dropped, and layers without an entry
    // stay at 0.
    for (size_t layer = 0; layer < count; ++layer)
        distances[layer] = camLength[layer] > 0.0f ? camLength[layer] : 0.0f;
    m_camera->layerCullDistances = distances;
}

void CanvasScale::Awake() {
    const int height = engine::Screen::height();
    if (height <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    // A 4:3 screen gives 1.33 and switches to width matching; 1920 by 1080 stops here and keeps
    // the scaler's own setting.
    if (aspect >= 1.7777778f) return;
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = 0.0f;
}

void BasicRotate::Update() {
    const float angle = speed * engine::Time::deltaTime();
    engine::Transform& t = transform();
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, axis);
    // Multiplying on the right turns about the object's own axis, on the left about the
    // parent-independent world axis.
    if (rotateLocal)
        t.SetLocalRotation(t.localRotation() * turn);
    else
        t.SetRotation(turn * t.rotation());
}

void RealTimeReflect::Awake() {
    if (!probe) probe = &transform();
}

void RealTimeReflect::Update() {
    const engine::Camera* eye = engine::Camera::main();
    if (!probe || !eye) return;
    const engine::Vector3 at = eye->transform().position();
    probe->SetPosition({at.x, -at.y, at.z});
}
