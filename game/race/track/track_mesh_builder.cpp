/*
 * Control points become a sampled centre line, and cross-sections swept along that line become the
 * road, fences and ramps. Each sample carries a position, an oriented frame, a width and a running
 * distance, so the later steps work only from samples and never return to the curve. The ground is
 * sized from the finished road and fences, which is why their bounds are computed before it. Other
 * code can ask the same line for a frame at a given distance.
 */
#include "game/race/track/track_mesh_builder.h"

#include <algorithm>

#include "game/race/track/track_strips.h"
#include "game/race/track/track_structures.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// The v coordinate is distance divided by this, so a point 10 m along the track has v = 2.5.
constexpr float kTextureMetres = 4.0f;  // road texture repeat along the track
constexpr float kFenceFooting = 0.5f;   // fences reach this far under the road
constexpr float kRampLift = 0.005f;     // keeps the ramp's start over the road
constexpr float kRampStepMetres = 1.0f;

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape how it leaves and
// arrives.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// This is the derivative of CatmullRom by t and is not unit length. It is half of p2 - p0 at the
// start and half of p3 - p1 at the end, so neighbouring segments meet without a kink.
Vector3 CatmullRomTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                          const Vector3& p3, float t) {
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

// Right is first taken level from world up and the tangent, then right and up are rolled together
// by the banking. The distance stays 0 for the caller to fill in.
TrackSample Frame(const Vector3& position, const Vector3& tangent, float width, float banking,
                  const Vector3& previousRight) {
    TrackSample s;
    s.position = position;
    s.forward = Vector3::Normalize(tangent);
    Vector3 right = Vector3::Normalize(Vector3::Cross(Vector3::up(), s.forward));
    if (right == Vector3::zero()) right = previousRight;  // a vertical tangent keeps its side
    const Vector3 up = Vector3::Cross(s.forward, right);
    const Quaternion bank = Quaternion::AngleAxis(banking, s.forward);
    s.right = bank * right;
    s.up = bank * up;
    s.width = width;
    return s;
}

void BuildRoad(const TrackCentreLine& line, MeshData& road) {
    std::vector<Vector3> left, right;
    std::vector<float> v;
    for (const auto& s : line.samples) {
        left.push_back(s.position - s.right * (s.width / 2.0f));
        right.push_back(s.position + s.right * (s.width / 2.0f));
        v.push_back(s.distance / kTextureMetres);
    }
    // The road mesh must be empty on entry: the loop below overwrites normals from index 0, two
    // per sample, left then right.
    AppendStrip(road, left, right, v);
    // The surface's own normals, banking included, for the renderer.
    for (size_t i = 0; i < line.samples.size(); ++i)
        road.normals[2 * i] = road.normals[2 * i + 1] = line.samples[i].up;
}

// Side is -1 for the left edge and 1 for the right, and mirrors both the edge and the outward
// offset. Four rails give an inner face, a top and an outer face; the underside stays open.
void BuildFence(const TrackCentreLine& line, const TrackDescription& track, float side,
                MeshData& fences) {
    std::vector<Vector3> footInner, topInner, topOuter, footOuter;
    std::vector<float> v;
    for (const auto& s : line.samples) {
        const Vector3 edge = s.position + s.right * (side * s.width / 2.0f);
        const Vector3 outward = s.right * (side * track.fenceThickness);
        footInner.push_back(edge - s.up * kFenceFooting);
        topInner.push_back(edge + s.up * track.fenceHeight);
        topOuter.push_back(edge + outward + s.up * track.fenceHeight);
        footOuter.push_back(edge + outward - s.up * kFenceFooting);
        v.push_back(s.distance / kTextureMetres);
    }
    // The order of the two rails decides which way a strip faces, so the mirrored side passes them
    // swapped. With one order for both, one fence would be inside out.
    if (side < 0.0f) {  // left fence: faces toward +right, up and -right
        AppendStrip(fences, topInner, footInner, v);
        AppendStrip(fences, topOuter, topInner, v);
        AppendStrip(fences, footOuter, topOuter, v);
    } else {
        AppendStrip(fences, footInner, topInner, v);
        AppendStrip(fences, topInner, topOuter, v);
        AppendStrip(fences, topOuter, footOuter, v);
    }
}

void BuildRamp(const TrackCentreLine& line, const TrackRamp& ramp, MeshData& ramps) {
    // A 2.5 m ramp gets 3 steps. The minimum of 2 also keeps the division by steps valid for a
    // very short ramp.
    const int steps = std::max(2, engine::Mathf::CeilToInt(ramp.length / kRampStepMetres));
    std::vector<Vector3> topLeft, topRight, footLeft, footRight;
    std::vector<float> v;
    for (int k = 0; k <= steps; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(steps);
        // On a looped track the sampled distance wraps, so a ramp may run across the start line.
        const TrackSample s = line.SampleAt(ramp.distance + ramp.length * along);
        const Vector3 half = s.right * (ramp.width / 2.0f);
        // The top rises linearly along the road's own normal, so halfway up a 1 m ramp it is 0.505
        // m above the surface.
        const Vector3 top = s.position + s.up * (ramp.height * along + kRampLift);
        topLeft.push_back(top - half);
        topRight.push_back(top + half);
        footLeft.push_back(s.position - half);
        footRight.push_back(s.position + half);
        v.push_back(along);
    }
    AppendStrip(ramps, topLeft, topRight, v);
    AppendStrip(ramps, footLeft, topLeft, v);
    AppendStrip(ramps, topRight, footRight, v);
    // The drop at the far end faces along the track.
    AppendQuad(ramps, footLeft.back(), topLeft.back(), footRight.back(), topRight.back());
}

void BuildGround(const TrackDescription& track, const MeshData& road, const MeshData& fences,
                 MeshData& ground) {
    // Reads the bounds of both meshes, so they must already be recalculated. Only x and z matter,
    // because the height comes from the description.
    engine::Bounds area = road.bounds;
    area.Encapsulate(fences.bounds);
    const Vector3 min = area.min() - Vector3(track.groundMargin, 0.0f, track.groundMargin);
    const Vector3 max = area.max() + Vector3(track.groundMargin, 0.0f, track.groundMargin);
    const float y = track.groundHeight;
    AppendQuad(ground, {min.x, y, min.z}, {max.x, y, min.z}, {min.x, y, max.z}, {max.x, y, max.z});
}

}  // namespace

TrackSample TrackCentreLine::SampleAt(float distance) const {
    if (samples.empty()) return {};
    const float total = length();
    // On a 1000 m loop, -8 becomes 992, which is how the starting grid finds places behind the
    // line.
    if (looped && total > 0.0f)
        distance = engine::Mathf::Repeat(distance, total);
    else
        distance = engine::Mathf::Clamp(distance, 0.0f, total);
    // Finds the first sample strictly beyond the distance, so the one before it is at or behind.
    // This relies on samples being sorted by distance, as the running sum in SampleCentreLine
    // leaves them.
    const auto next =
        std::upper_bound(samples.begin(), samples.end(), distance,
                         [](float d, const TrackSample& s) { return d < s.distance; });
    if (next == samples.begin()) return samples.front();
    if (next == samples.end()) return samples.back();
    const TrackSample& a = *(next - 1);
    const TrackSample& b = *next;
    // The search guarantees a.distance <= distance < b.distance, so the span is never zero.
    // Between samples at 10 and 14, a distance of 11 gives t = 0.25.
    const float t = engine::Mathf::InverseLerp(a.distance, b.distance, distance);
    TrackSample s;
    s.position = Vector3::Lerp(a.position, b.position, t);
    // Blending two unit vectors shortens them, so each axis is normalized again.
    s.forward = Vector3::Normalize(Vector3::Lerp(a.forward, b.forward, t));
    s.right = Vector3::Normalize(Vector3::Lerp(a.right, b.right, t));
    s.up = Vector3::Normalize(Vector3::Lerp(a.up, b.up, t));
    s.width = engine::Mathf::Lerp(a.width, b.width, t);
    s.distance = distance;
    return s;
}

TrackCentreLine TrackMeshBuilder::SampleCentreLine(const TrackDescription& track) {
    TrackCentreLine line;
    line.looped = track.looped;
    const auto& points = track.points;
    const int n = static_cast<int>(points.size());
    if (n < 2) return line;
    const auto at = [&](int i) -> const TrackPoint& {
        // The double modulo keeps negative indices in range: with 5 points, -1 becomes 4, the last
        // point.
        if (track.looped) return points[static_cast<size_t>(((i % n) + n) % n)];
        // An open track repeats its end points as the missing outer neighbours.
        return points[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    const int segments = track.looped ? n : n - 1;
    const int perSegment = track.samplesPerSegment;
    Vector3 right = Vector3::right();
    for (int seg = 0; seg < segments; ++seg) {
        const TrackPoint& p0 = at(seg - 1);
        const TrackPoint& p1 = at(seg);
        const TrackPoint& p2 = at(seg + 1);
        const TrackPoint& p3 = at(seg + 2);
        const bool closing = seg == segments - 1;
        // Each segment stops short of t = 1 because the next one starts there; only the last adds
        // its end. Four looped points at 8 samples per segment give 3 * 8 + 9 = 33 samples, the
        // last lying on the first.
        const int count = closing ? perSegment + 1 : perSegment;  // the end point once
        for (int k = 0; k < count; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(perSegment);
            const Vector3 position =
                CatmullRom(p0.position, p1.position, p2.position, p3.position, t);
            const Vector3 tangent =
                CatmullRomTangent(p0.position, p1.position, p2.position, p3.position, t);
            TrackSample s = Frame(position, tangent, engine::Mathf::Lerp(p1.width, p2.width, t),
                                  engine::Mathf::Lerp(p1.banking, p2.banking, t), right);
            // Kept for the next sample, which needs it if its tangent is vertical.
            right = s.right;
            if (!line.samples.empty()) {
                const TrackSample& last = line.samples.back();
                // Distance adds up straight chords between samples, so it comes out slightly
                // shorter than the true curve and depends on the sampling density.
                s.distance = last.distance + Vector3::Distance(last.position, s.position);
            }
            line.samples.push_back(s);
        }
    }
    return line;
}

TrackMeshes TrackMeshBuilder::Build(const TrackDescription& track) {
    TrackMeshes meshes;
    meshes.centreLine = SampleCentreLine(track);
    if (meshes.centreLine.samples.size() < 2) return meshes;
    BuildRoad(meshes.centreLine, meshes.road);
    BuildFence(meshes.centreLine, track, -1.0f, meshes.fences);
    BuildFence(meshes.centreLine, track, 1.0f, meshes.fences);
    for (const auto& ramp : track.ramps) {
        // SampleAt clamps on an open track, so the rows past the end would pile up on the last
        // sample. On a 100 m line, a ramp at 95 with length 8 is skipped.
        if (!track.looped && ramp.distance + ramp.length > meshes.centreLine.length()) continue;
        BuildRamp(meshes.centreLine, ramp, meshes.ramps);
    }
    // These bounds must be ready before BuildGround, which takes its extent from the road and
    // fences.
    meshes.road.RecalculateBounds();
    meshes.fences.RecalculateBounds();
    meshes.ramps.RecalculateBounds();
    BuildGround(track, meshes.road, meshes.fences, meshes.ground);
    meshes.ground.RecalculateBounds();
    TrackStructures::BuildSkirts(meshes.centreLine, track, meshes.skirts, meshes.bridges);
    TrackStructures::BuildTunnels(meshes.centreLine, track, meshes.tunnels);
    return meshes;
}
