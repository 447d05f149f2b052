/*
 * Collects a graphic's vertices and triangle indices in two lists that grow together until Clear
 * empties both.
 */
#include "platform/ui/vertex_helper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv) {
    vertices_.push_back(UIVertex{position, color, uv});
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    indices_.push_back(static_cast<uint32_t>(index0));
    indices_.push_back(static_cast<uint32_t>(index1));
    indices_.push_back(static_cast<uint32_t>(index2));
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad) vertices_.push_back(v);
    // With 4 vertices already stored, start is 4 and the triangles are 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
