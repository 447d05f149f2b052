/*
 * Turns a track description into scene objects under one root. The root's Track component takes a
 * copy of the description and the generated meshes, and the child objects get their layers and
 * colliders from those meshes. Loading by name goes through the same Build after a check that
 * there are enough points for a centre line.
 */
#include "game/race/track/track_builder.h"

#include <memory>

#include "game/app/shared/game_layers.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/game_object.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kGroundThickness = 1.0f;

// The object is made even when the mesh is empty, so a track without ramps still has a "Ramps"
// child, just without a collider.
void AddMeshPiece(const char* name, int layer, const MeshData& mesh, engine::Transform& parent) {
    GameObject& piece = GameObject::Create(name, &parent);
    piece.SetLayer(layer);
    if (mesh.triangles.empty()) return;
    auto collision = std::make_shared<engine::CollisionMesh>();
    collision->vertices = mesh.positions;
    collision->triangles.assign(mesh.triangles.begin(), mesh.triangles.end());
    piece.AddComponent<engine::MeshCollider>().SetSharedMesh(std::move(collision));
}

}  // namespace

Track& TrackBuilder::Build(const TrackDescription& description, engine::Transform* parent) {
    engine::BuildScope batch;
    GameObject& root = GameObject::Create("Track_" + description.name, parent);
    Track& track = root.AddComponent<Track>();
    // Copied because the caller's description may not last: BuildFromContent passes a local one.
    track.description = description;
    track.meshes = TrackMeshBuilder::Build(description);
    const TrackMeshes& meshes = track.meshes;

    AddMeshPiece("Road", GameLayers::Road, meshes.road, root.transform());
    AddMeshPiece("Ramps", GameLayers::Road, meshes.ramps, root.transform());
    AddMeshPiece("Fences", GameLayers::Fence, meshes.fences, root.transform());
    // Drawn only: the bikes stay between the fences.
    GameObject::Create("Skirts", &root.transform()).SetLayer(GameLayers::Fence);
    GameObject::Create("Bridges", &root.transform()).SetLayer(GameLayers::Fence);
    GameObject::Create("Tunnels", &root.transform()).SetLayer(GameLayers::Fence);

    GameObject& ground = GameObject::Create("Ground", &root.transform());
    ground.SetLayer(GameLayers::Ground);
    if (!meshes.ground.positions.empty()) {
        const engine::Bounds area = meshes.ground.bounds;
        auto& box = ground.AddComponent<engine::BoxCollider>();
        // Lowering the centre by half the thickness puts the box's top at the height of the
        // ground's bounds centre; for ground at 0 the box fills -1 to 0.
        box.SetCenter(area.center - Vector3(0.0f, kGroundThickness / 2.0f, 0.0f));
        box.SetSize({area.size().x, kGroundThickness, area.size().z});
    }
    return track;
}

Track* TrackBuilder::BuildFromContent(std::string_view name) {
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load(name);
    // The loader reports errors but still returns what it read, so the count is tested again here.
    // Other errors do not stop the build.
    if (load.track.points.size() < (load.track.looped ? 3u : 2u)) {
        engine::Log::Error("[Track] " + std::string(name) + ": no usable centre line, not built");
        return nullptr;
    }
    return &Build(load.track);
}
