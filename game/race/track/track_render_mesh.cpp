/*
 * A CPU mesh is copied channel by channel, with its bounds, into an engine mesh that is either
 * newly made or supplied by the caller.
 */
#include "game/race/track/track_render_mesh.h"

engine::MeshPtr ToRenderMesh(const MeshData& data, std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    CopyToRenderMesh(data, *mesh);
    return mesh;
}

void CopyToRenderMesh(const MeshData& data, engine::Mesh& mesh) {
    mesh.SetVertices(data.positions);
    mesh.SetNormals(data.normals);
    mesh.SetUVs(data.uvs);
    mesh.SetColors(data.colors);
    mesh.SetTriangles(data.triangles);
    mesh.SetBounds(data.bounds);
}
