#pragma once

#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class Transform;
}

class Track;
struct TrackDescription;
class WayPointController;
struct TrackCentreLine;

// One waypoint to lay: where it is and the road's frame and half-width there.
struct WaypointPlacement {
    engine::Vector3 position;
    engine::Vector3 rightVector;
    engine::Vector3 upVector;
    float radius = 5.0f;
    engine::Quaternion rotation = engine::Quaternion::identity();
};

struct RouteLayout {
    bool looped = false;
    std::vector<WaypointPlacement> waypoints;
};

// Lays a race route along a built track.
class RouteBuilder {
public:
    static constexpr float kWaypointSpacing = 25.0f;  // metres of road between waypoints
    static constexpr float kHeightOverRoad = 1.0f;    // respawns put the bike this far below

    // Waypoints about every `spacing` along the centre line, `height` over the road, with the
    // road's right and up and half its width as radius; looped as the line is.
    static RouteLayout FromCentreLine(const TrackCentreLine& line, float spacing = kWaypointSpacing,
                                      float height = kHeightOverRoad);

    // Builds the route object "WayPoints" with one "Waypoint 001".. child per placement, in
    // one build batch so the route links itself complete.
    static WayPointController& Build(const RouteLayout& layout,
                                     engine::Transform* parent = nullptr);

    // The waypoints a track description carries.
    static RouteLayout FromDescription(const TrackDescription& track);

    // The route of a built track, as a child of the track's root: its authored waypoints, or
    // ones laid along its centre line when it has none.
    static WayPointController& BuildForTrack(const Track& track);
};
