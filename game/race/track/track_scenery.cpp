/*
 * Turns a track's description into drawn geometry: single pieces at given spots, rows of pieces
 * repeated beside the road, and the markings and gantry at the start. Place works out where each
 * piece's foot stands, tests it against the road's footprint and passes what remains to
 * SceneryPieces::Add along with the shared batches and lamp list. PlaceStartLine samples the same
 * centre line, sending plain boxes to the batches and the black and white squares to a separate
 * mesh that carries colour per vertex.
 */
#include "game/race/track/track_scenery.h"

#include <cmath>
#include <string>

#include "game/race/track/road_footprint.h"
#include "game/race/track/scenery_pieces.h"
#include "game/race/track/track.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/render/primitive_meshes.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kLampHeight = 8.0f;  // over the road
constexpr float kPaintLift = 0.02f;  // road markings stay over the road
constexpr float kGantryHeight = 6.5f;
constexpr float kChequer = 1.0f;  // metres a square

// A repeatable pseudo-random number from -0.5 to 0.5, the fraction of a large sine less a half.
// The same distance, side and salt give the same value, so a rebuilt track looks the same.
float Scatter(float d, float side, float salt) {
    const float h = std::sin(d * 12.9898f + side * 78.233f + salt * 37.719f) * 43758.5453f;
    return h - std::floor(h) - 0.5f;
}

float YawOf(const Vector3& direction) {
    return engine::Mathf::Atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
}

// Squares of `cell` metres in alternate black and white over a rectangle: `origin` a corner,
// `across` and `along` its sides; the front face is the one Cross(along, across) points out of.
void Chequers(MeshData& mesh, const Vector3& origin, const Vector3& across, const Vector3& along,
              float cell) {
    // Rounding to whole squares stretches them to fit instead of cutting the last one: 12.4 m in 1
    // m cells becomes 12 columns of about 1.03 m. At least one keeps the divisions below from
    // dividing by zero.
    const int columns = std::max(1, engine::Mathf::RoundToInt(across.magnitude() / cell));
    const int rows = std::max(1, engine::Mathf::RoundToInt(along.magnitude() / cell));
    const Vector3 du = across / static_cast<float>(columns);
    const Vector3 dv = along / static_cast<float>(rows);
    const Vector3 normal = Vector3::Normalize(Vector3::Cross(dv, du));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const bool dark = (r + c) % 2 == 0;
            const engine::Color32 colour =
                dark ? engine::Color32(20, 20, 22, 255) : engine::Color32(245, 245, 245, 255);
            // Each square has four vertices of its own, since a corner shared with its neighbour
            // would have to be both black and white.
            const int first = static_cast<int>(mesh.positions.size());
            const Vector3 a = origin + du * static_cast<float>(c) + dv * static_cast<float>(r);
            for (const Vector3& p : {a, a + du, a + dv, a + du + dv}) {
                mesh.positions.push_back(p);
                mesh.normals.push_back(normal);
                mesh.uvs.emplace_back(0.0f, 0.0f);
                mesh.colors.push_back(colour);
            }
            // a0 = a, b0 = a + du, a1 = a + dv, b1 = a + du + dv, as the track's strips run.
            mesh.triangles.insert(mesh.triangles.end(),
                                  {first, first + 2, first + 1, first + 2, first + 3, first + 1});
        }
}

}  // namespace

void TrackScenery::Place(const Track& track, bool night, SceneryBatches& batches,
                         std::vector<Vector3>& lamps) {
    const TrackDescription& d = track.description;
    const TrackCentreLine& line = track.centreLine();
    const float clearance = d.fenceThickness + 0.5f;
    const RoadFootprint road(line);
    for (size_t i = 0; i < d.scenery.size(); ++i) {
        const TrackSceneryItem& item = d.scenery[i];
        if (!SceneryPieces::Known(item.kind)) {
            engine::Log::Warning("[Track] " + d.name + ": scenery[" + std::to_string(i) +
                                 "]: unknown kind \"" + item.kind + "\"");
            continue;
        }
        Vector3 foot = item.position;
        if (item.onGround) foot.y = d.groundHeight;
        // Water is exempt from the road test; other kinds are tested with their reach plus the
        // fence and half a metre.
        if (item.kind != "water" && road.Near(foot, SceneryPieces::Reach(item) + clearance)) {
            engine::Log::Warning("[Track] " + d.name + ": scenery[" + std::to_string(i) + "] (" +
                                 item.kind + ") would stand on the road, left out");
            continue;
        }
        SceneryPieces::Add(batches, item, foot, night, lamps);
    }
    for (const TrackSceneryRow& row : d.sceneryRows) {
        if (!SceneryPieces::Known(row.item.kind)) continue;
        const float reach = SceneryPieces::Reach(row.item);
        // On a loop the end of the route is its start again. With length 100, spacing 10 and a
        // start at 0 the row ends at 95, so the last piece stands at 90 and none doubles the one
        // at 0.
        const float end = std::min(row.to, line.length() - (line.looped ? row.spacing / 2 : 0));
        for (float along = row.from; along <= end; along += row.spacing) {
            for (const int side : {-1, 1}) {
                if (row.side != 0 && row.side != side) continue;
                const TrackSample at = line.SampleAt(along);
                const float s = static_cast<float>(side);
                const Vector3 away = at.right * s;
                // Adding the reach makes the offset count from the piece's edge, not its centre: a
                // 12 m road, 0.5 m fence, offset 2 and reach 3 give 11.5 m.
                const float out = at.width / 2.0f + d.fenceThickness + row.offset + reach;
                Vector3 foot = at.position + away * out;
                // Jitter shifts a piece up to half its size either way along the road, but across
                // it only outward, so it never eats into the offset.
                if (row.jitter > 0.0f)
                    foot += at.forward * (row.jitter * Scatter(along, s, 1.0f)) +
                            away * (row.jitter * (Scatter(along, s, 2.0f) + 0.5f));
                // A spot beside one stretch can still land on another where the road bends back,
                // so rows are tested too, here without a log line.
                if (road.Near(foot, reach + clearance)) continue;
                TrackSceneryItem piece = row.item;
                foot.y = d.groundHeight;
                // The post grows with the road's height over the ground: for a road 3 m up it is
                // 11 m tall, ending 8 m over the road.
                if (piece.kind == "lamp")
                    piece.size = {0.0f, at.position.y - d.groundHeight + kLampHeight, 0.0f};
                // Pieces face the road with their front (-z).
                piece.yaw += YawOf(Vector3(away.x, 0.0f, away.z));
                if (piece.kind != "lamp" && piece.kind != "grandstand")
                    piece.yaw += 360.0f * (Scatter(along, s, 3.0f) + 0.5f);
                SceneryPieces::Add(batches, piece, foot, night, lamps);
            }
        }
    }
}

void TrackScenery::PlaceStartLine(const Track& track, SceneryBatches& batches, MeshData& chequers) {
    const TrackDescription& d = track.description;
    const TrackSample at = track.centreLine().SampleAt(0.0f);
    const Vector3 lift = at.up * kPaintLift;
    const Vector3 across = at.right * at.width;
    const Vector3 left = at.position - at.right * (at.width / 2.0f);
    // On the road: two rows of squares, the line's near edge at distance 0.
    Chequers(chequers, left + lift, across, at.forward * (2.0f * kChequer), kChequer);

    // The gantry: posts outside the fences and a banner over the road, chequered both ways.
    const float postOut = at.width / 2.0f + d.fenceThickness + 1.2f;
    const engine::MeshPtr box = engine::PrimitiveMeshes::Box({1, 1, 1});
    const Quaternion facing = Quaternion::LookRotation(at.forward, at.up);
    // Each post runs from 0.25 m under the road to 8.25 m over it, past the banner's top edge at
    // 7.8 m.
    for (const float side : {-1.0f, 1.0f})
        batches.Add("gantry", *box, at.position + at.right * (side * postOut) + at.up * 4.0f,
                    facing, {0.6f, 8.5f, 0.6f});
    const Vector3 bannerCentre = at.position + at.up * (kGantryHeight + 0.6f);
    batches.Add("banner", *box, bannerCentre, facing, {2.0f * postOut + 0.6f, 1.4f, 0.4f});
    const Vector3 bannerLeft = bannerCentre - at.right * (postOut - 0.5f);
    const Vector3 bannerAcross = at.right * (2.0f * postOut - 1.0f);
    const Vector3 up = at.up * 1.0f;
    // The face toward the coming bikes, and the one they see in their mirrors.
    Chequers(chequers, bannerLeft - up * 0.5f - at.forward * 0.21f, bannerAcross, up, 0.5f);
    // Starting at the other end with the side reversed turns the front face forward. Both sheets
    // lie 0.21 m from the banner's centre, just clear of the box, whose faces are at 0.2 m.
    Chequers(chequers, bannerLeft + bannerAcross - up * 0.5f + at.forward * 0.21f, -bannerAcross,
             up, 0.5f);

    // The grid's boxes: a white bar ahead of each slot and one along its outer side.
    for (int i = 0; i < d.grid.slots; ++i) {
        // Slots go in pairs, even ones left and odd ones right and further back by the stagger.
        // With lead 5, row spacing 8 and stagger 4, slot 3 is in row 1, 17 m behind the line, and
        // its front bar is at -15.5.
        const int row = i / 2;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float back = d.grid.lead + d.grid.rowSpacing * static_cast<float>(row) +
                           (i % 2 == 1 ? d.grid.stagger : 0.0f);
        const TrackSample slot = track.centreLine().SampleAt(-back + 1.5f);
        const Quaternion turn = Quaternion::LookRotation(slot.forward, slot.up);
        const Vector3 centre = slot.position + slot.right * (side * d.grid.lateral) + lift;
        batches.Add("paint", *box, centre, turn, {2.6f, 0.02f, 0.18f});
        batches.Add("paint", *box, centre + slot.right * (side * 1.3f) - slot.forward * 1.0f, turn,
                    {0.18f, 0.02f, 2.0f});
    }
}
