#pragma once

#include <string>

#include "game/app/shared/mesh_data.h"
#include "platform/render/mesh.h"

// A render mesh from a CPU mesh; its bounds as the CPU mesh has them.
engine::MeshPtr ToRenderMesh(const MeshData& data, std::string name);
// Rewrites `mesh` from `data` (one change of the mesh); tangents are left out, nothing draws
// with them.
void CopyToRenderMesh(const MeshData& data, engine::Mesh& mesh);
