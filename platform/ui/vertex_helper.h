#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

// The mesh a graphic builds, in its rectangle's local space: vertices and triangles by index.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, const Color& color, const Vector2& uv);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int index0, int index1, int index2);
    // Four vertices in order (lower left, upper left, upper right, lower right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::vector<UIVertex>& vertices() { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
