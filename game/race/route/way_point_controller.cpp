/*
 * Links the waypoints into a chain, caches their positions and distances, and samples the route as
 * a curve by road distance. Linking has to run before sampling, and again after the list or its
 * looping changes, because samples read the cache and not the live positions. Each curve sample
 * overwrites the shared scratch members, so they describe the latest one only, whoever asked for
 * it.
 */
#include "game/race/route/way_point_controller.h"

#include <cmath>

#include "game/race/route/basic_waypoint.h"
#include "game/race/route/route_math.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Vector3;
using Ferrowin::BasicWaypoint;

void WayPointController::Awake() {
    if (Waypoints.empty()) return;
    firstWayPoint = Waypoints.front();
    SettingWaypoints();
    BasicWaypoint* first = firstWayPoint.get();
    if (!first || !first->nextPoint) return;
    const Vector3 along = Vector3::Normalize(first->nextPoint->transform().position() -
                                             first->transform().position());
    startDir = Quaternion::LookRotation(along, first->transform().up());
}

void WayPointController::SettingWaypoints() {
    const int n = static_cast<int>(Waypoints.size());
    childCount = n;
    // A dead waypoint is skipped but keeps its index, so `order`, Waypoints and Points stay
    // aligned; the distance cache puts it at the origin.
    for (int i = 0; i < n; ++i) {
        BasicWaypoint* waypoint = Waypoints[i].get();
        if (!waypoint) continue;
        waypoint->order = i;
        if (i < n - 1)
            waypoint->nextPoint = Waypoints[i + 1];
        else
            waypoint->nextPoint = LoopedPath ? Waypoints.front() : nullptr;
    }
    if (n > 1) CachePositionsAndDistances();
    // Set for a single waypoint too, though nothing is cached then; CanSample turns down a count
    // below 2, so samples fall back to that waypoint.
    PointsCount = n;
}

void WayPointController::CachePositionsAndDistances() {
    std::vector<Vector3> positions;
    positions.reserve(Waypoints.size());
    for (const auto& waypoint : Waypoints)
        positions.push_back(waypoint ? waypoint->transform().position() : Vector3::zero());
    Length = RouteMath::CachePositionsAndDistances(positions, LoopedPath, Points, Distances);
}

bool WayPointController::CanSample() const {
    if (PointsCount < 2) return false;
    // A loop stores its first point twice, so 4 waypoints need 5 entries. Changing LoopedPath
    // without relinking fails this test, and samples then stay on the first waypoint.
    const size_t entries = static_cast<size_t>(PointsCount) + (LoopedPath ? 1 : 0);
    if (Points.size() != entries || Distances.size() != entries) return false;
    if (Waypoints.size() < static_cast<size_t>(PointsCount)) return false;
    if (!std::isfinite(Length)) return false;
    // Wrapping divides by the length, so a loop needs one above zero; an open route is only capped
    // and can do without.
    return !LoopedPath || Length > 0.0f;
}

Vector3 WayPointController::GetRoutePosition(float dist, float& overtakeZoneRight,
                                             Vector3& rightDir) {
    RouteCursor cursor;
    return GetRoutePosition(dist, overtakeZoneRight, rightDir, cursor);
}

Vector3 WayPointController::GetRoutePosition(float dist, float& overtakeZoneRight,
                                             Vector3& rightDir, RouteCursor& cursor) {
    if (!CanSample()) {
        // Too short a route to sample: everything sits on its first waypoint.
        const BasicWaypoint* first = Waypoints.empty() ? nullptr : Waypoints.front().get();
        overtakeZoneRight = first ? first->radius : 0.0f;
        rightDir = first ? first->rightVector : Vector3::zero();
        return first ? first->transform().position() : Vector3::zero();
    }

    const RouteSegment s = RouteMath::FindSegment(Distances, static_cast<int>(Points.size()),
                                                  PointsCount, Length, LoopedPath, dist, cursor);
    P0n = s.P0n;
    P1n = s.P1n;
    P2n = s.P2n;
    P3n = s.P3n;
    I = s.I;

    const BasicWaypoint* from = Waypoints[P1n].get();
    const BasicWaypoint* to = Waypoints[P2n].get();
    const float fromRadius = from ? from->radius : 0.0f;
    const float toRadius = to ? to->radius : 0.0f;
    // Radius and right vector blend linearly, not along the spline: radii 5 and 9 at I = 0.25 give
    // 6. The blended right vector is not normalized, so it is shorter than 1 between waypoints
    // that face differently.
    overtakeZoneRight = engine::Mathf::Lerp(fromRadius, toRadius, I);
    rightDir = Vector3::Lerp(from ? from->rightVector : Vector3::zero(),
                             to ? to->rightVector : Vector3::zero(), I);

    P0 = Points[P0n];
    P1 = Points[P1n];
    P2 = Points[P2n];
    P3 = Points[P3n];
    return RouteMath::CatmullRom(P0, P1, P2, P3, I);
}

Vector3 WayPointController::GetRoutePosition(float dist) {
    float overtakeZoneRight = 0.0f;
    Vector3 rightDir;
    return GetRoutePosition(dist, overtakeZoneRight, rightDir);
}

RoutePoint WayPointController::GetRoutePoint(float dist) {
    float overtakeZoneRight = 0.0f;
    Vector3 rightDir;
    const Vector3 p = GetRoutePosition(dist, overtakeZoneRight, rightDir);
    // The direction is the chord to a point 0.5 further on. On a loop that point wraps past the
    // start, so the direction carries on across it; from the end of an open route both samples are
    // capped to the same point and `along` is zero.
    const Vector3 q = GetRoutePosition(dist + 0.5f);
    const Vector3 along = q - p;
    return RoutePoint(p, Vector3::Normalize(along), overtakeZoneRight, rightDir,
                      Vector3::Normalize(Vector3::Cross(along, rightDir)));
}
