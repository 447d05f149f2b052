#pragma once

#include <vector>

#include "game/app/shared/mesh_data.h"

// Quads between two rows of points; each quad's front face is the one from which the rows
// run so that Cross(a[i+1] - a[i], b[i] - a[i]) points out of it. `v` is the texture's
// coordinate along the rows.
void AppendStrip(MeshData& mesh, const std::vector<engine::Vector3>& a,
                 const std::vector<engine::Vector3>& b, const std::vector<float>& v);
// One such quad: a0-b0 the first row, a1-b1 the second.
void AppendQuad(MeshData& mesh, const engine::Vector3& a0, const engine::Vector3& b0,
                const engine::Vector3& a1, const engine::Vector3& b1);
