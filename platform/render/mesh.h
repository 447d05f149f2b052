#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

// Geometry kept on the CPU for the renderer. Every change bumps `changeCount`, so the back
// end uploads a mesh again only in a frame after it changed. Attributes other than the
// vertices may stay empty; triangles index three vertices each, front faces clockwise.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color32>& colors() const { return colors_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color32> colors);
    void SetTangents(std::vector<Vector4> tangents);
    void SetTriangles(std::vector<int32_t> triangles);
    void SetBounds(const Bounds& bounds);
    void Clear();

    // Bounds of every vertex; an empty box at the origin for none.
    void RecalculateBounds();
    // Smooth normals from the triangles, weighted by face area.
    void RecalculateNormals();

    // A mesh rewritten often (the skid marks): the back end keeps it in a streaming buffer.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    uint64_t changeCount() const { return changeCount_; }
    // Unique for the process; the back end keys its GPU copies by it.
    uint64_t id() const { return id_; }

    // Empty when the mesh can be drawn, else what is wrong with it.
    std::string Validate() const;

private:
    void Changed() { ++changeCount_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    std::vector<Vector4> tangents_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
    uint64_t changeCount_ = 0;
    uint64_t id_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
