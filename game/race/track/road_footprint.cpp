/*
 * Answers whether a point lies on or near the road, seen from above. The constructor files each
 * centre-line segment under the grid cells it may touch, and SegmentNear makes the exact distance
 * test for one segment.
 */
#include "game/race/track/road_footprint.h"

#include <algorithm>
#include <cmath>

#include "game/race/track/track_mesh_builder.h"

using engine::Vector3;

RoadFootprint::RoadFootprint(const TrackCentreLine& line) : line_(line) {
    const auto& s = line.samples;
    // Written as j + 1 so that an empty line yields no segments; size() - 1 would wrap around.
    for (size_t j = 0; j + 1 < s.size(); ++j) {
        widestHalf_ = std::max(widestHalf_, std::max(s[j].width, s[j + 1].width) / 2.0f);
        // Flooring keeps negative coordinates apart: -0.5 cells falls in cell -1, where a plain
        // cast would put it in cell 0.
        const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCell)); };
        const int x0 = cell(std::min(s[j].position.x, s[j + 1].position.x));
        const int x1 = cell(std::max(s[j].position.x, s[j + 1].position.x));
        const int z0 = cell(std::min(s[j].position.z, s[j + 1].position.z));
        const int z1 = cell(std::max(s[j].position.z, s[j + 1].position.z));
        // The whole bounding rectangle is filled, so a diagonal segment is also listed in cells it
        // does not cross.
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) cells_[Key(x, z)].push_back(static_cast<int>(j));
    }
}

float RoadFootprint::HorizontalDistanceToSegment(const Vector3& p, const Vector3& a,
                                                 const Vector3& b) {
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float lengthSquared = abx * abx + abz * abz;
    float t = 0.0f;
    // Segments shorter than about 0.001 keep t at 0, which measures to `a` and avoids dividing by
    // zero.
    if (lengthSquared > 1e-6f)
        t = std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / lengthSquared, 0.0f, 1.0f);
    const float dx = p.x - (a.x + abx * t);
    const float dz = p.z - (a.z + abz * t);
    return std::sqrt(dx * dx + dz * dz);
}

bool RoadFootprint::SegmentNear(int j, const Vector3& point, float margin) const {
    const auto& s = line_.samples;
    const size_t k = static_cast<size_t>(j);
    // The wider end counts for the whole segment: widths 8 and 10 with a margin of 1 reach
    // anything closer than 6.
    const float halfWidth = std::max(s[k].width, s[k + 1].width) / 2.0f;
    return HorizontalDistanceToSegment(point, s[k].position, s[k + 1].position) <
           halfWidth + margin;
}

bool RoadFootprint::Near(const Vector3& point, float margin) const {
    return AnyNear(point, margin, [](int) { return true; });
}
