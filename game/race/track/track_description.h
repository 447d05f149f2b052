#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector3.h"

// One control point of a track's centre line.
struct TrackPoint {
    engine::Vector3 position;
    float width = 12.0f;
    float banking =
        0.0f;  // roll about the direction of travel, degrees; positive lifts the right edge
};

// A wedge on the road that launches bikes: it rises from the road to `height` over `length`
// and ends in a drop.
struct TrackRamp {
    float distance = 0.0f;  // where it starts, along the centre line from the first point
    float length = 8.0f;
    float height = 1.0f;
    float width = 6.0f;
};

// One authored waypoint of the race route: its pose, the road's right and up there, and how
// far from its centre a racer still counts as on it.
struct TrackWaypoint {
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler angles, degrees
    engine::Vector3 right{1.0f, 0.0f, 0.0f};
    engine::Vector3 up{0.0f, 1.0f, 0.0f};
    float radius = 5.0f;
};

// A piece of scenery standing where the track says. Kinds (see scenery_pieces.h): "pine",
// "tree", "autumn_tree", "palm", "cactus", "rock", "hill", "mountain", "mesa", "building",
// "grandstand", "water", "lamp", "tyres", "container", "tank", "barn", "lighthouse".
struct TrackSceneryItem {
    std::string kind;
    engine::Vector3 position;  // y is ignored when `onGround` (the terrain height is taken)
    engine::Vector3 size{0.0f, 0.0f, 0.0f};  // kinds with a footprint; zero: the kind's own
    float scale = 1.0f;
    float yaw = 0.0f;      // degrees about up
    std::string material;  // replaces the kind's main material when set
    bool onGround = true;
};

// Scenery repeated along the road beside the fences: every `spacing` metres from `from` to
// `to` along the centre line, `offset` metres outside the road's edge. A piece that would
// stand on another part of the road is left out.
struct TrackSceneryRow {
    TrackSceneryItem item;  // its position is unused
    float from = 0.0f;
    float to = 1.0e9f;
    float spacing = 20.0f;
    float offset = 6.0f;
    int side = 0;         // -1 left, 1 right, 0 both
    float jitter = 0.0f;  // up to this many metres of fixed, position-seeded scatter
};

// A roof over the road between two distances along the centre line.
struct TrackTunnel {
    float from = 0.0f;
    float to = 0.0f;
    float height = 7.0f;
};

// Pick-ups along the racing line: `count` of them `spacing` apart from `distance`, `offset`
// metres right of the centre line (negative: left).
struct TrackPickupRow {
    int itemType = 0;  // 0 coin, 1 cash, 2 nitro
    float value = 1.0f;
    float distance = 0.0f;
    float offset = 0.0f;
    int count = 1;
    float spacing = 4.0f;
};

// The starting grid behind the start line: two staggered columns, slot 0 at the front left.
struct TrackGrid {
    int slots = 8;
    float lead = 8.0f;        // the front row stands this far behind the line
    float rowSpacing = 8.0f;  // between rows
    float stagger = 4.0f;     // the right column stands this much further back
    float lateral = 3.5f;     // each column's distance from the centre line
};

struct TrackDescription {
    std::string name;
    bool looped = true;
    int samplesPerSegment = 8;  // centre-line samples between two control points
    float fenceHeight = 1.2f;
    float fenceThickness = 0.3f;
    float groundHeight = -0.5f;  // the terrain plane around the track
    float groundMargin = 50.0f;  // how far it reaches past the track
    std::string groundMaterial = "ground";
    std::string embankmentMaterial = "embankment";  // the walls under raised road
    std::vector<TrackPoint> points;
    std::vector<TrackRamp> ramps;
    TrackGrid grid;
    std::vector<TrackPickupRow> pickups;
    std::vector<TrackSceneryItem> scenery;
    std::vector<TrackSceneryRow> sceneryRows;
    std::vector<TrackTunnel> tunnels;
    // The race route, looped or open as the track is; laid from the centre line when empty.
    std::vector<TrackWaypoint> waypoints;
};

struct TrackDescriptionLoad {
    TrackDescription track;
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads content/tracks/<name>.json. Every field is optional but the points:
//   name, looped, samplesPerSegment, fenceHeight, fenceThickness, groundHeight, groundMargin,
//   groundMaterial, embankmentMaterial                as in TrackDescription
//   points:   [{position: [x,y,z], width, banking}]   the centre line's control points
//   ramps:    [{distance, length, height, width}]
//   waypoints: [{position, rotation, right, up, radius}]  laid by `routetool lay`
//   grid:     {slots, lead, rowSpacing, stagger, lateral}
//   pickups:  [{type: "coin"|"cash"|"nitro", value, distance, offset, count, spacing}]
//   scenery:  [{kind, position, size, scale, yaw, material, onGround}]
//   sceneryRows: [{kind, size, scale, yaw, material, from, to, spacing, offset,
//                  side: "left"|"right"|"both", jitter}]
//   tunnels:  [{from, to, height}]
class TrackDescriptionLoader {
public:
    // Loads and parses the track's file; every error is also written to the log.
    static TrackDescriptionLoad Load(std::string_view trackName);
    static TrackDescriptionLoad Parse(const nlohmann::json& json, std::string_view fileName);
};
