/*
 * Draws text with a shadow and outline by repeating its mesh. The base class fills a temporary
 * mesh, which is then copied five times in the shadow colour at different offsets and once
 * unchanged. Triangles added later draw over earlier ones, so the face must come last.
 */
#include "game/race/display/hud_text.h"

#include <vector>

void HudText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::VertexHelper face;
    engine::Text::OnPopulateMesh(face);
    const std::vector<engine::UIVertex>& verts = face.vertices();
    const std::vector<uint32_t>& tris = face.indices();
    const engine::Vector2 offsets[] = {
        shadowOffset, {outline, 0.0f}, {-outline, 0.0f}, {0.0f, outline}, {0.0f, -outline}};
    // Behind first, then the face on top.
    for (const engine::Vector2& offset : offsets) {
        // The copied indices count from zero, so each copy shifts them by the vertices already
        // present.
        const int first = vh.currentVertCount();
        for (const engine::UIVertex& v : verts) {
            engine::Color ink = shadowColor;
            // Multiplying alphas lets the shadow fade with the text: 0.5 on 0.5 gives 0.25.
            ink.a *= v.color.a;
            vh.AddVert({v.position.x + offset.x, v.position.y + offset.y, v.position.z}, ink, v.uv);
        }
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            vh.AddTriangle(first + static_cast<int>(tris[i]), first + static_cast<int>(tris[i + 1]),
                           first + static_cast<int>(tris[i + 2]));
    }
    const int first = vh.currentVertCount();
    for (const engine::UIVertex& v : verts) vh.AddVert(v);
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        vh.AddTriangle(first + static_cast<int>(tris[i]), first + static_cast<int>(tris[i + 1]),
                       first + static_cast<int>(tris[i + 2]));
}
