/*
 * Connects the marks to the renderer. Awake finds the Skidmarks, creates the mesh and adds a
 * filter and a renderer where the object has none; LateUpdate then copies the strip buffers into
 * that same mesh. It watches the ring index instead of `meshUpdated`, because Skidmarks clears
 * that flag in its own LateUpdate and the two may run in either order.
 */
#include "game/bike/skidmarks_view.h"

#include "game/bike/skidmarks.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

void SkidmarksView::Awake() {
    marks_ = GetComponent<Quendal::Skidmarks>();
    if (!marks_) {
        engine::Log::Error("[SkidmarksView] no Skidmarks on " + gameObject().name());
        SetEnabled(false);
        return;
    }
    mesh_ = std::make_shared<engine::Mesh>("Skidmarks");
    mesh_->MarkDynamic();
    // The marks may lie anywhere on the track: never culled.
    mesh_->SetBounds(
        engine::Bounds(engine::Vector3::zero(), engine::Vector3(10000.0f, 10000.0f, 10000.0f)));
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
    // The filter refers to the same mesh, so later copies need no new assignment here.
    filter->sharedMesh = mesh_;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    // The material name is read once, so changing it on the Skidmarks after this point has no
    // effect here.
    renderer->SetSharedMaterial(engine::Materials::Load(marks_->skidmarksMaterial));
}

void SkidmarksView::LateUpdate() {
    if (!marks_) return;
    // The copied index starts at -1, which no ring index equals, so the first pass copies even an
    // empty ring.
    const Quendal::SkidMarkStrips& strips = marks_->strips();
    // Every added section moves the ring's index; within one frame it cannot wrap round.
    if (strips.markIndex() == copiedMarkIndex_) return;
    copiedMarkIndex_ = strips.markIndex();
    mesh_->SetVertices(strips.vertices);
    mesh_->SetNormals(strips.normals);
    mesh_->SetTangents(strips.tangents);
    mesh_->SetUVs(strips.uvs);
    mesh_->SetColors(strips.colors);
    mesh_->SetTriangles(strips.triangles);
}
