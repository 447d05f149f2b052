#include "game/race/track/track_structures.h"

#include <algorithm>
#include <cmath>

#include "game/race/track/track_mesh_builder.h"
#include "game/race/track/track_strips.h"
#include "platform/math/mathf.h"

using engine::Vector3;

namespace {

constexpr float kFenceFooting = 0.5f;  // as the fences reach under the road
constexpr float kBelowTerrain = 0.2f;  // walls end just under the terrain
constexpr float kLowerBy = 2.5f;       // a part this much lower runs under the road
constexpr float kTunnelStep = 2.0f;    // metres between a tunnel's rows
constexpr float kTunnelWall = 0.6f;    // thickness of a tunnel's walls and roof
constexpr float kTextureMetres = 4.0f;

float HorizontalDistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float lengthSquared = abx * abx + abz * abz;
    float t = 0.0f;
    if (lengthSquared > 1e-6f)
        t = std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / lengthSquared, 0.0f, 1.0f);
    const float dx = p.x - (a.x + abx * t);
    const float dz = p.z - (a.z + abz * t);
    return std::sqrt(dx * dx + dz * dz);
}

float AlongApart(const TrackCentreLine& line, float a, float b) {
    const float d = std::fabs(a - b);
    return line.looped ? std::min(d, line.length() - d) : d;
}

// Runs of consecutive samples for which `keep` holds, each widened by one sample both ways
// so the walls close up with the terrain.
template <class Keep>
std::vector<std::pair<size_t, size_t>> Runs(size_t count, Keep keep) {
    std::vector<std::pair<size_t, size_t>> runs;
    size_t i = 0;
    while (i < count) {
        if (!keep(i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < count && keep(j + 1)) ++j;
        runs.emplace_back(i > 0 ? i - 1 : i, std::min(j + 1, count - 1));
        i = j + 1;
    }
    return runs;
}

}  // namespace

bool TrackStructures::OnRoad(const TrackCentreLine& line, const Vector3& point, float margin,
                             float distance, float apart) {
    const auto& s = line.samples;
    for (size_t j = 0; j + 1 < s.size(); ++j) {
        if (distance >= 0.0f && AlongApart(line, distance, s[j].distance) < apart) continue;
        const float halfWidth = std::max(s[j].width, s[j + 1].width) / 2.0f;
        if (HorizontalDistanceToSegment(point, s[j].position, s[j + 1].position) <
            halfWidth + margin)
            return true;
    }
    return false;
}

std::vector<bool> TrackStructures::OverOtherRoad(const TrackCentreLine& line,
                                                 const TrackDescription& track) {
    const auto& s = line.samples;
    std::vector<bool> over(s.size(), false);
    const float margin = track.fenceThickness + 1.5f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float reach = s[i].width / 2.0f + track.fenceThickness;
        const Vector3 points[] = {s[i].position, s[i].position - s[i].right * reach,
                                  s[i].position + s[i].right * reach};
        for (size_t j = 0; j + 1 < s.size() && !over[i]; ++j) {
            if (AlongApart(line, s[i].distance, s[j].distance) < 3.0f * s[i].width) continue;
            if (s[i].position.y - std::max(s[j].position.y, s[j + 1].position.y) < kLowerBy)
                continue;
            const float halfWidth = std::max(s[j].width, s[j + 1].width) / 2.0f;
            for (const Vector3& p : points)
                if (HorizontalDistanceToSegment(p, s[j].position, s[j + 1].position) <
                    halfWidth + margin)
                    over[i] = true;
        }
    }
    return over;
}

void TrackStructures::BuildSkirts(const TrackCentreLine& line, const TrackDescription& track,
                                  MeshData& skirts) {
    const auto& s = line.samples;
    if (s.size() < 2) return;
    const std::vector<bool> over = OverOtherRoad(line, track);
    const float terrain = track.groundHeight - kBelowTerrain;
    const auto raised = [&](size_t i) {
        return s[i].position.y - track.groundHeight > kRaisedHeight;
    };
    for (const auto& [first, last] : Runs(s.size(), raised)) {
        std::vector<Vector3> topLeft, footLeft, topRight, footRight;
        std::vector<float> v;
        for (size_t i = first; i <= last; ++i) {
            const Vector3 reach = s[i].right * (s[i].width / 2.0f + track.fenceThickness);
            const Vector3 top = s[i].position - s[i].up * kFenceFooting;
            const float footY = over[i] ? top.y - kDeckDepth : terrain;
            const Vector3 left = top - reach;
            const Vector3 right = top + reach;
            topLeft.push_back(left);
            topRight.push_back(right);
            footLeft.push_back({left.x, std::min(footY, left.y), left.z});
            footRight.push_back({right.x, std::min(footY, right.y), right.z});
            v.push_back(s[i].distance / kTextureMetres);
        }
        AppendStrip(skirts, footLeft, topLeft, v);    // faces left
        AppendStrip(skirts, topRight, footRight, v);  // faces right
        AppendStrip(skirts, topRight, topLeft, v);    // the underside faces down
        // Under a bridge the deck has a bottom too.
        std::vector<Vector3> deckLeft, deckRight;
        for (size_t i = 0; i < footLeft.size(); ++i) {
            deckLeft.push_back(footLeft[i]);
            deckRight.push_back(footRight[i]);
        }
        AppendStrip(skirts, deckRight, deckLeft, v);
    }
    skirts.RecalculateBounds();
}

void TrackStructures::BuildTunnels(const TrackCentreLine& line, const TrackDescription& track,
                                   MeshData& tunnels) {
    for (const TrackTunnel& tunnel : track.tunnels) {
        std::vector<Vector3> innerFootL, innerTopL, innerFootR, innerTopR;
        std::vector<Vector3> outerFootL, outerTopL, outerFootR, outerTopR;
        std::vector<float> v;
        const int steps =
            std::max(1, engine::Mathf::CeilToInt((tunnel.to - tunnel.from) / kTunnelStep));
        for (int k = 0; k <= steps; ++k) {
            const float d = tunnel.from + (tunnel.to - tunnel.from) * static_cast<float>(k) /
                                              static_cast<float>(steps);
            const TrackSample at = line.SampleAt(d);
            const float inner = at.width / 2.0f + track.fenceThickness + 0.2f;
            const Vector3 foot = at.position - at.up * kFenceFooting;
            const Vector3 top = at.position + at.up * tunnel.height;
            const Vector3 roofTop = top + at.up * kTunnelWall;
            innerFootL.push_back(foot - at.right * inner);
            innerTopL.push_back(top - at.right * inner);
            innerFootR.push_back(foot + at.right * inner);
            innerTopR.push_back(top + at.right * inner);
            outerFootL.push_back(foot - at.right * (inner + kTunnelWall));
            outerTopL.push_back(roofTop - at.right * (inner + kTunnelWall));
            outerFootR.push_back(foot + at.right * (inner + kTunnelWall));
            outerTopR.push_back(roofTop + at.right * (inner + kTunnelWall));
            v.push_back(d / kTextureMetres);
        }
        AppendStrip(tunnels, innerTopL, innerFootL, v);  // left wall, facing the road
        AppendStrip(tunnels, innerFootR, innerTopR, v);  // right wall, facing the road
        AppendStrip(tunnels, innerTopR, innerTopL, v);   // the ceiling, facing down
        AppendStrip(tunnels, outerFootL, outerTopL, v);  // outside walls
        AppendStrip(tunnels, outerTopR, outerFootR, v);
        AppendStrip(tunnels, outerTopL, outerTopR, v);  // the roof, facing up
        // The portals, seen from both sides: the walls' ends and the band over the opening.
        const auto both = [&](const Vector3& a0, const Vector3& b0, const Vector3& a1,
                              const Vector3& b1) {
            AppendQuad(tunnels, a0, b0, a1, b1);
            AppendQuad(tunnels, b0, a0, b1, a1);
        };
        for (size_t end : {size_t{0}, innerFootL.size() - 1}) {
            both(outerFootL[end], outerTopL[end], innerFootL[end], innerTopL[end]);
            both(innerFootR[end], innerTopR[end], outerFootR[end], outerTopR[end]);
            both(innerTopL[end], outerTopL[end], innerTopR[end], outerTopR[end]);
        }
    }
    tunnels.RecalculateBounds();
}
