#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Quendal {

inline constexpr int MaxSkidMarks = 2048;
inline constexpr float contact_Offset = 0.02f;  // marks float this far over the ground
inline constexpr float MinDistance = 0.25f;
inline constexpr float MinDistanceSquare = 0.0625f;
inline constexpr float MaxSqrDistanceInStrip = 0.625f;  // beyond it a strip breaks
inline constexpr float MaxOpacity = 1.0f;

struct SkidMarkSection {
    engine::Vector3 Pos;
    engine::Vector3 Normal;
    engine::Vector4 Tangent;
    engine::Vector3 Posl;
    engine::Vector3 Posr;
    engine::Color32 Colour;
    int LastIndex = -1;  // previous section of the strip; -1 when this one starts it
};

// The ring of skid-mark sections and the mesh buffers of their quads, four vertices and six
// indices per slot. When the ring is full the oldest sections are overwritten in order, so
// the cost never grows.
class SkidMarkStrips {
public:
    SkidMarkStrips();

    // Opacity above 1 counts as 1; a negative (or NaN) opacity adds nothing and returns -1.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float opacity,
                    int lastIndex, float width);
    // The new section's slot; `lastIndex` back when the point is too close to it; -1 for a
    // clear colour. A `lastIndex` outside the ring counts as no previous section.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal,
                    engine::Color32 colour, int lastIndex, float width);

    const SkidMarkSection& section(int index) const { return skidmarks[index]; }
    int markIndex() const { return markIndex_; }

    // Set by every new quad; whoever uploads the buffers clears it.
    bool meshUpdated = false;

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color32> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int32_t> triangles;

private:
    void BuildQuad(int slot);

    std::vector<SkidMarkSection> skidmarks;
    int markIndex_ = 0;
};

}  // namespace Quendal
