#pragma once

#include <vector>

#include "game/race/route/route_math.h"
#include "game/race/route/route_point.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace Ferrowin {
class BasicWaypoint;
}

// The race route: the waypoints in order with their cumulative distances, sampled as a
// Catmull-Rom curve by road distance. Linked once when its scene loads, read-only in a race.
class WayPointController : public engine::Component {
public:
    int roadLayer = 0;      // editor value
    float addValue = 1.0f;  // editor value
    bool LoopedPath = false;
    bool loopRace = false;  // editor value
    int PointsCount = 0;
    std::vector<engine::Vector3> Points;
    std::vector<float> Distances;
    bool ShowOverTakeGizmoz = true;
    float Length = 0.0f;
    // Scratch of the latest sample.
    int P0n = 0, P1n = 0, P2n = 0, P3n = 0;
    float I = 0.0f;
    engine::Vector3 P0, P1, P2, P3;
    engine::WeakRef<Ferrowin::BasicWaypoint> firstWayPoint;
    engine::Quaternion startDir = engine::Quaternion::identity();
    int childCount = 0;
    std::vector<engine::WeakRef<Ferrowin::BasicWaypoint>> Waypoints;
    engine::WeakRef<Ferrowin::BasicWaypoint> SelectedWaypoint;
    float deltaDistance = 1.0f;
    engine::WeakRef<WayPointController> nextController;

    // Links the chain and remembers the start pose; nothing without waypoints.
    void Awake() override;

    void SettingWaypoints();
    void CachePositionsAndDistances();

    // The point at road distance `dist`, with the overtaking half-width and the right
    // vector there. Without two linked waypoints, or on a loop of no length, it is the
    // first waypoint (or the origin without any).
    engine::Vector3 GetRoutePosition(float dist, float& overtakeZoneRight,
                                     engine::Vector3& rightDir);
    // The same for a caller that samples on along the route: `cursor` keeps where its last
    // sample was found, so the next is found sooner.
    engine::Vector3 GetRoutePosition(float dist, float& overtakeZoneRight,
                                     engine::Vector3& rightDir, RouteCursor& cursor);
    engine::Vector3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);

    int SelectedWaypointIndex() const { return -1; }

    // Authoring: drops dead entries, relinks, renames the waypoints "Waypoint 001"... and
    // recomputes their right vectors from the route's direction.
    void UpdateByVector();
    // Copies waypoint `index` in place right after it, in the list and among the children.
    void CloneWayPoint(int index);
    // Moves `newList` to this route's end and takes over its waypoints but the first.
    void AppendNewWaypoint(WayPointController& newList);

private:
    bool CanSample() const;
};
