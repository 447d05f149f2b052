#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws. Meshes are shared: several filters may
// point at one, and a change to it shows on all of them.
class MeshFilter final : public Component {
public:
    MeshPtr sharedMesh;
};

}  // namespace engine
