#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshRenderer;

// One mesh with one material at a pose in the scene's (left-handed) world space.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Matrix4x4 localToWorld;
    float distance = 0.0f;  // from the camera to the mesh's box centre
    const MeshRenderer* renderer = nullptr;
};

// Camera-facing geometry built on the CPU: line ribbons and particle quads.
struct StripVertex {
    Vector3 position;  // world space
    Vector2 uv;
    Color32 color;
};

struct StripBatch {
    std::shared_ptr<const Material> material;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool soft = false;  // particles: a round soft spot instead of a square
};

struct LightDraw {
    LightType type = LightType::Directional;
    Vector3 direction;  // the way the light travels, unit
    Vector3 position;   // point and spot lights
    Color color;        // times the intensity
    float range = 0.0f;
    float spotAngle = 0.0f;  // degrees, the full cone
};

// What one camera sees, in the order the back end draws it.
struct CameraView {
    const Camera* camera = nullptr;
    Vector3 position;
    Matrix4x4 worldToCamera;  // right-handed, for OpenGL
    Matrix4x4 projection;
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;  // far to near
    std::vector<StripVertex> stripVertices;
    std::vector<uint32_t> stripIndices;
    std::vector<StripBatch> strips;  // after the transparent meshes
};

// A frame as the renderer would draw it; built on the CPU each frame, with or without a GPU.
// Its camera and renderer pointers are good until the next frame's objects are destroyed.
struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color ambientLight;
    Color skyColor;
    Color horizonColor;
    bool fog = false;
    Color fogColor;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 0.0f;
    std::vector<LightDraw> lights;
    std::vector<CameraView> views;  // by camera depth

    // Keeps the allocations for the next frame.
    void Clear();
};

// Fills `list` from the enabled render components of the scene, for the screen size.
void BuildDrawList(DrawList& list, int screenWidth, int screenHeight);

}  // namespace engine
