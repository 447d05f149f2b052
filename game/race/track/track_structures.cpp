#include "game/race/track/track_structures.h"

#include <algorithm>
#include <cmath>

#include "game/race/track/road_footprint.h"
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
constexpr float kSlope = 1.2f;  // an embankment widens this much per metre down

float AlongApart(const TrackCentreLine& line, float a, float b) {
    const float d = std::fabs(a - b);
    return line.looped ? std::min(d, line.length() - d) : d;
}

// Runs of consecutive samples for which `keep` holds, each widened by one sample both ways
// where `widen` allows, so the walls close up with the terrain.
template <class Keep, class Widen>
std::vector<std::pair<size_t, size_t>> Runs(size_t count, Keep keep, Widen widen) {
    std::vector<std::pair<size_t, size_t>> runs;
    size_t i = 0;
    while (i < count) {
        if (!keep(i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < count && keep(j + 1)) ++j;
        runs.emplace_back(i > 0 && widen(i - 1) ? i - 1 : i,
                          j + 1 < count && widen(j + 1) ? j + 1 : j);
        i = j + 1;
    }
    return runs;
}

}  // namespace

std::vector<bool> TrackStructures::OverOtherRoad(const TrackCentreLine& line,
                                                 const TrackDescription& track) {
    const auto& s = line.samples;
    std::vector<bool> over(s.size(), false);
    const RoadFootprint footprint(line);
    const float margin = track.fenceThickness + 4.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only raised road can pass over another part.
        if (s[i].position.y - track.groundHeight <= kRaisedHeight) continue;
        const float reach = s[i].width / 2.0f + track.fenceThickness;
        const Vector3 points[] = {s[i].position, s[i].position - s[i].right * reach,
                                  s[i].position + s[i].right * reach};
        const auto under = [&](int segment) {
            const size_t j = static_cast<size_t>(segment);
            return AlongApart(line, s[i].distance, s[j].distance) >= 3.0f * s[i].width &&
                   s[i].position.y - std::max(s[j].position.y, s[j + 1].position.y) >= kLowerBy;
        };
        for (const Vector3& p : points)
            if (footprint.AnyNear(p, margin, under)) {
                over[i] = true;
                break;
            }
    }
    return over;
}

void TrackStructures::BuildSkirts(const TrackCentreLine& line, const TrackDescription& track,
                                  MeshData& skirts, MeshData& bridges) {
    const auto& s = line.samples;
    if (s.size() < 2) return;
    const std::vector<bool> over = OverOtherRoad(line, track);
    const float terrain = track.groundHeight - kBelowTerrain;
    const auto raised = [&](size_t i) {
        return s[i].position.y - track.groundHeight > kRaisedHeight;
    };
    // Embankments slope down to the terrain; over another part of the road, a bridge deck.
    for (const bool deck : {false, true}) {
        MeshData& mesh = deck ? bridges : skirts;
        const auto keep = [&](size_t i) { return raised(i) && over[i] == deck; };
        // An embankment never reaches onto the deck's span, where the other road runs.
        const auto widen = [&](size_t i) { return deck || !over[i]; };
        for (const auto& [first, last] : Runs(s.size(), keep, widen)) {
            std::vector<Vector3> topLeft, footLeft, topRight, footRight;
            std::vector<float> v;
            for (size_t i = first; i <= last; ++i) {
                const Vector3 reach = s[i].right * (s[i].width / 2.0f + track.fenceThickness);
                const Vector3 top = s[i].position - s[i].up * kFenceFooting;
                const float footY = std::min(deck ? top.y - kDeckDepth : terrain, top.y);
                const Vector3 spread =
                    deck ? Vector3::zero() : s[i].right * ((top.y - footY) * kSlope);
                const Vector3 left = top - reach;
                const Vector3 right = top + reach;
                topLeft.push_back(left);
                topRight.push_back(right);
                footLeft.push_back(Vector3(left.x, footY, left.z) - spread);
                footRight.push_back(Vector3(right.x, footY, right.z) + spread);
                v.push_back(s[i].distance / kTextureMetres);
            }
            AppendStrip(mesh, footLeft, topLeft, v);    // faces left
            AppendStrip(mesh, topRight, footRight, v);  // faces right
            AppendStrip(mesh, footRight, footLeft, v);  // the bottom faces down
            // Closed at both ends, seen from either side.
            for (const size_t end : {size_t{0}, topLeft.size() - 1}) {
                for (const bool flip : {false, true}) {
                    const Vector3& a = flip ? topRight[end] : topLeft[end];
                    const Vector3& b = flip ? topLeft[end] : topRight[end];
                    const Vector3& c = flip ? footRight[end] : footLeft[end];
                    const Vector3& d = flip ? footLeft[end] : footRight[end];
                    AppendQuad(mesh, a, c, b, d);
                }
            }
        }
    }
    skirts.RecalculateBounds();
    bridges.RecalculateBounds();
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
