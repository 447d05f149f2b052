#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Small parts the garage scene places where it needs them.

// Per-layer cull distances for its camera: 0 keeps the far plane.
class CameraRenderManager : public engine::Component {
public:
    engine::WeakRef<engine::Camera> m_camera;  // the camera on this object when unset
    std::vector<float> camLength;              // one per layer, at most 32

    void Start() override;
};

// On screens narrower than 16:9 the canvas scaler on its object matches the width.
class CanvasScale : public engine::Component {
public:
    void Awake() override;
};

// A constant spin: the garage turntable.
class BasicRotate : public engine::Component {
public:
    bool rotateLocal = true;
    engine::Vector3 axis = engine::Vector3::up();
    float speed = 6.0f;  // degrees per second

    void Update() override;
};

// Keeps a reflection probe at the main camera mirrored in the ground plane. The renderer has
// no reflection probes, so nothing is drawn from it; the floor's gloss stands in.
class RealTimeReflect : public engine::Component {
public:
    engine::WeakRef<engine::Transform> probe;  // this object when unset

    void Awake() override;
    void Update() override;
};
