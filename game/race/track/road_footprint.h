#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/vector3.h"

struct TrackCentreLine;

// The road seen from above: its centre-line segments bucketed in a grid, so questions of
// nearness cost the same on a track of ten thousand samples as on one of a hundred.
class RoadFootprint {
public:
    explicit RoadFootprint(const TrackCentreLine& line);

    // True when `point` lies within `margin` of the road's edge, seen from above.
    bool Near(const engine::Vector3& point, float margin) const;
    // True when the road of a segment (sample j to j + 1) for which `keep(j)` holds lies
    // within `margin` of `point`; `keep` is asked first, so it may rule out most cheaply.
    template <class Keep>
    bool AnyNear(const engine::Vector3& point, float margin, Keep keep) const;

    static float HorizontalDistanceToSegment(const engine::Vector3& p, const engine::Vector3& a,
                                             const engine::Vector3& b);

private:
    bool SegmentNear(int j, const engine::Vector3& point, float margin) const;
    template <class Visit>
    void ForCells(const engine::Vector3& point, float margin, Visit visit) const;

    static constexpr float kCell = 32.0f;
    static int64_t Key(int x, int z) { return (static_cast<int64_t>(x) << 32) ^ (z & 0xffffffff); }

    const TrackCentreLine& line_;
    float widestHalf_ = 0.0f;
    std::unordered_map<int64_t, std::vector<int>> cells_;
};

template <class Visit>
void RoadFootprint::ForCells(const engine::Vector3& point, float margin, Visit visit) const {
    const float reach = margin + widestHalf_;
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCell)); };
    for (int x = cell(point.x - reach); x <= cell(point.x + reach); ++x)
        for (int z = cell(point.z - reach); z <= cell(point.z + reach); ++z) {
            const auto it = cells_.find(Key(x, z));
            if (it != cells_.end())
                for (const int j : it->second)
                    if (visit(j)) return;
        }
}

template <class Keep>
bool RoadFootprint::AnyNear(const engine::Vector3& point, float margin, Keep keep) const {
    bool found = false;
    ForCells(point, margin, [&](int j) {
        found = keep(j) && SegmentNear(j, point, margin);
        return found;
    });
    return found;
}
