/*
 * The CPU meshes of a built track are converted to render meshes and attached, with their
 * materials, to child objects found by name under the track. Those children must exist beforehand,
 * because nothing here creates them. A missing child costs a warning and its own mesh, while the
 * other pieces are still drawn.
 */
#include "game/race/track/track_model.h"

#include "game/race/track/track.h"
#include "game/race/track/track_render_mesh.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace {

void AddRenderer(Track& track, const char* objectName, const char* material, engine::MeshPtr mesh) {
    engine::Transform* piece = track.transform().Find(objectName);
    if (!piece) {
        engine::Log::Warning(std::string("[TrackModel] no ") + objectName + " under " +
                             track.gameObject().name());
        return;
    }
    // A track without tunnels or ramps has empty meshes for them, and their objects then stay
    // without a renderer.
    if (mesh->vertexCount() == 0) return;
    piece->gameObject().AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    piece->gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        engine::Materials::Load(material));
}

// The ground is one big quad: its texture repeats by world position instead of stretching.
engine::MeshPtr GroundMesh(const MeshData& ground) {
    // The conversion copies the mesh's own texture coordinates first; they are replaced below, one
    // per vertex in the same order. A vertex at x = 15 gets u = 2.5.
    engine::MeshPtr mesh = ToRenderMesh(ground, "Ground");
    std::vector<engine::Vector2> uv;
    uv.reserve(ground.positions.size());
    for (const engine::Vector3& p : ground.positions)
        uv.emplace_back(p.x / TrackModel::kGroundTileMetres, p.z / TrackModel::kGroundTileMetres);
    mesh->SetUVs(std::move(uv));
    return mesh;
}

}  // namespace

void TrackModel::Dress(Track& track) {
    const TrackMeshes& meshes = track.meshes;
    AddRenderer(track, "Road", "road", ToRenderMesh(meshes.road, "Road"));
    AddRenderer(track, "Ramps", "ramp", ToRenderMesh(meshes.ramps, "Ramps"));
    AddRenderer(track, "Fences", "fence", ToRenderMesh(meshes.fences, "Fences"));
    AddRenderer(track, "Ground", track.description.groundMaterial.c_str(),
                GroundMesh(meshes.ground));
    AddRenderer(track, "Skirts", track.description.embankmentMaterial.c_str(),
                ToRenderMesh(meshes.skirts, "Skirts"));
    AddRenderer(track, "Bridges", "concrete", ToRenderMesh(meshes.bridges, "Bridges"));
    AddRenderer(track, "Tunnels", "tunnel", ToRenderMesh(meshes.tunnels, "Tunnels"));
}
