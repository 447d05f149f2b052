#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

class Mesh;
class MeshFilter;

// Draws the object's MeshFilter mesh once per material, on the object's layer.
class MeshRenderer final : public Component {
public:
    ~MeshRenderer() override;

    std::vector<MaterialPtr> sharedMaterials;

    // The first material, or null.
    MaterialPtr sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // The renderer's own copy of its first material, made on first use, so a change shows on
    // this renderer only. A renderer without a material gets a fresh white one.
    Material& material();

    // The mesh's box in world space; empty at the object's position without a mesh.
    Bounds bounds() const;

    // The object's mesh filter, found once and kept while it lives; null without one.
    const MeshFilter* meshFilter() const;
    // The box of `mesh` (the filter's) in world space, kept until the transform moves or
    // the mesh changes.
    const Bounds& WorldBoundsOf(const Mesh& mesh) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPtr ownMaterial_;
    mutable WeakRef<MeshFilter> filter_;
    // The mesh's own box and the pose the world box is for.
    mutable Vector3 boundsLocalCenter_;
    mutable Vector3 boundsLocalExtents_;
    mutable uint64_t boundsPose_ = 0;
    mutable Bounds worldBounds_;
};

// The box around `local` after the affine `localToWorld`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
