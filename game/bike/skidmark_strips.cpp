/*
 * Turns a series of contact points into strips of quads held in fixed ring buffers. The caller
 * passes back the slot it got from the previous call, which links the new section to the last one.
 * Each linked section gets two edge points, and BuildQuad writes the quad between both sections
 * into the buffers at the new section's slot.
 */
#include "game/bike/skidmark_strips.h"

namespace Quendal {

using engine::Color32;
using engine::Vector3;
using engine::Vector4;

// Sized once for the full ring. The indices of an unfilled slot are all 0, which makes triangles
// without area.
SkidMarkStrips::SkidMarkStrips()
    : vertices(MaxSkidMarks * 4),
      normals(MaxSkidMarks * 4),
      tangents(MaxSkidMarks * 4),
      colors(MaxSkidMarks * 4),
      uvs(MaxSkidMarks * 4),
      triangles(MaxSkidMarks * 6),
      skidmarks(MaxSkidMarks) {}

int SkidMarkStrips::AddSkidMark(const Vector3& pos, const Vector3& normal, float opacity,
                                int lastIndex, float width) {
    if (!(opacity >= 0.0f)) return -1;
    if (opacity > MaxOpacity) opacity = MaxOpacity;
    // The fraction is dropped: 0.5 gives 127. Opacity 0, or one so small that it truncates to
    // alpha 0, is turned away with -1 by the colour overload.
    const auto alpha = static_cast<uint8_t>(opacity * 255.0f);
    return AddSkidMark(pos, normal, Color32(0, 0, 0, alpha), lastIndex, width);
}

int SkidMarkStrips::AddSkidMark(const Vector3& pos, const Vector3& normal, Color32 colour,
                                int lastIndex, float width) {
    if (colour.a == 0) return -1;
    const Vector3 p = pos + normal * contact_Offset;

    // A slot number from outside the ring cannot name a previous section.
    if (lastIndex < -1 || lastIndex >= MaxSkidMarks) lastIndex = -1;
    int previous = -1;
    // A move of 0.2 (squared 0.04) is too short and returns the old slot; 0.5 (0.25) continues the
    // strip; 1.0 exceeds the limit, so the section is stored as the start of a new strip.
    if (lastIndex != -1) {
        const float sqrDistance = (p - skidmarks[lastIndex].Pos).sqrMagnitude();
        if (sqrDistance < MinDistanceSquare) return lastIndex;
        if (sqrDistance <= MaxSqrDistanceInStrip) previous = lastIndex;
    }

    SkidMarkSection& current = skidmarks[markIndex_];
    current.Pos = p;
    current.Normal = normal;
    current.Colour = colour;
    current.LastIndex = previous;

    if (previous != -1) {
        SkidMarkSection& last = skidmarks[previous];
        const Vector3 across = Vector3::Normalize(Vector3::Cross(p - last.Pos, normal));
        current.Posl = p + across * width * 0.5f;
        current.Posr = p - across * width * 0.5f;
        current.Tangent = Vector4(across.x, across.y, across.z, 1.0f);
        // A strip's first section had no direction to build edges from, so it takes the second's
        // tangent and edge points before BuildQuad reads them.
        if (last.LastIndex == -1) {
            last.Tangent = current.Tangent;
            last.Posl = current.Posl;
            last.Posr = current.Posr;
        }
    }

    BuildQuad(markIndex_);
    const int added = markIndex_;
    // After slot 2047 comes slot 0. The index moves only for a stored section, so a rejected point
    // uses up no slot.
    markIndex_ = (markIndex_ + 1) % MaxSkidMarks;
    return added;
}

void SkidMarkStrips::BuildQuad(int slot) {
    const SkidMarkSection& current = skidmarks[slot];
    // A quad joins two sections, so the first of a strip writes no vertices and leaves
    // `meshUpdated` as it was.
    if (current.LastIndex == -1) return;
    const SkidMarkSection& last = skidmarks[current.LastIndex];
    // Slot 3, for example, owns vertices 12 to 15 and indices 18 to 23.
    const int v = slot * 4;
    vertices[v] = last.Posl;
    vertices[v + 1] = last.Posr;
    vertices[v + 2] = current.Posl;
    vertices[v + 3] = current.Posr;
    normals[v] = normals[v + 1] = last.Normal;
    normals[v + 2] = normals[v + 3] = current.Normal;
    tangents[v] = tangents[v + 1] = last.Tangent;
    tangents[v + 2] = tangents[v + 3] = current.Tangent;
    colors[v] = colors[v + 1] = last.Colour;
    colors[v + 2] = colors[v + 3] = current.Colour;
    uvs[v] = {0.0f, 0.0f};
    uvs[v + 1] = {1.0f, 0.0f};
    uvs[v + 2] = {0.0f, 1.0f};
    uvs[v + 3] = {1.0f, 1.0f};
    const int t = slot * 6;
    // Both triangles share the edge from v + 1 to v + 2 and run the same way round, so they face
    // the same side.
    triangles[t] = v;
    triangles[t + 1] = v + 2;
    triangles[t + 2] = v + 1;
    triangles[t + 3] = v + 2;
    triangles[t + 4] = v + 3;
    triangles[t + 5] = v + 1;
    meshUpdated = true;
}

}  // namespace Quendal
