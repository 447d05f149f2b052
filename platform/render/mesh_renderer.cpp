/*
 * Keeps enabled mesh renderers in the render registry and answers for their materials, mesh filter
 * and world-space box. A query for the box finds the mesh through the filter, then reuses the last
 * result while the pose and the mesh's own box are unchanged. The filter and box caches are
 * written from const methods without a lock, so calls on one renderer must not overlap across
 * threads.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/math/matrix4x4.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/render_registry.h"
#include "platform/scene/transform.h"

namespace engine {

// Repeats the removal in OnDisable so the registry holds no pointer to a destroyed renderer, even
// if it was never disabled.
MeshRenderer::~MeshRenderer() {
    RenderRegistry::Remove(RenderRegistry::Get().meshRenderers, this);
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Get().meshRenderers, this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Get().meshRenderers, this);
}

MaterialPtr MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

Material& MeshRenderer::material() {
    const MaterialPtr shared = sharedMaterial();
    // Once the copy sits in the first slot, later calls return it as it is. If another material
    // has been put there since, that one is copied in turn.
    if (!shared || shared != ownMaterial_) {
        ownMaterial_ = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        ownMaterial_->name += " (Instance)";
        if (sharedMaterials.empty())
            sharedMaterials.push_back(ownMaterial_);
        else
            sharedMaterials.front() = ownMaterial_;
    }
    return *sharedMaterials.front();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = meshFilter();
    if (!filter || !filter->sharedMesh) return Bounds(transform().position(), Vector3::zero());
    return WorldBoundsOf(*filter->sharedMesh);
}

const MeshFilter* MeshRenderer::meshFilter() const {
    // Only a found filter is kept: without one, the search runs again on each call, so a filter
    // added later is picked up.
    if (const MeshFilter* kept = filter_.get()) return kept;
    filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

// There is one cache slot, and the returned reference points at it, so a later call may change the
// value behind it.
const Bounds& MeshRenderer::WorldBoundsOf(const Mesh& mesh) const {
    const Transform& pose = transform();
    const Bounds& local = mesh.bounds();
    // Exact comparisons: any change of the mesh's box counts.
    const auto same = [](const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    if (boundsPose_ != pose.poseVersion() || !same(boundsLocalCenter_, local.center) ||
        !same(boundsLocalExtents_, local.extents)) {
        worldBounds_ = TransformBounds(local, pose.localToWorldMatrix());
        boundsLocalCenter_ = local.center;
        boundsLocalExtents_ = local.extents;
        boundsPose_ = pose.poseVersion();
    }
    return worldBounds_;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Absolute values give the furthest reach on each world axis whatever the signs. A quarter
    // turn about y takes extents (2, 1, 3) to (3, 1, 2).
    const Vector3 extents(
        Mathf::Abs(m.m00) * e.x + Mathf::Abs(m.m01) * e.y + Mathf::Abs(m.m02) * e.z,
        Mathf::Abs(m.m10) * e.x + Mathf::Abs(m.m11) * e.y + Mathf::Abs(m.m12) * e.z,
        Mathf::Abs(m.m20) * e.x + Mathf::Abs(m.m21) * e.y + Mathf::Abs(m.m22) * e.z);
    // This constructor takes the full size, hence the doubling.
    return Bounds(center, extents * 2.0f);
}

}  // namespace engine
