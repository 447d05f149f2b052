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

struct TrackDescription {
    std::string name;
    bool looped = true;
    int samplesPerSegment = 8;  // centre-line samples between two control points
    float fenceHeight = 1.2f;
    float fenceThickness = 0.3f;
    float groundHeight = -0.5f;  // the terrain plane around the track
    float groundMargin = 50.0f;  // how far it reaches past the track
    std::vector<TrackPoint> points;
    std::vector<TrackRamp> ramps;
    // The race route, looped or open as the track is; laid from the centre line when empty.
    std::vector<TrackWaypoint> waypoints;
};

struct TrackDescriptionLoad {
    TrackDescription track;
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads content/tracks/<name>.json.
class TrackDescriptionLoader {
public:
    // Loads and parses the track's file; every error is also written to the log.
    static TrackDescriptionLoad Load(std::string_view trackName);
    static TrackDescriptionLoad Parse(const nlohmann::json& json, std::string_view fileName);
};
