/*
 * Editing operations on a route's waypoint list: straightening the frames, duplicating one
 * waypoint and joining another route on. The list order is the route order, so each operation
 * keeps Waypoints in sequence; UpdateByVector and AppendNewWaypoint also call SettingWaypoints
 * after changing the list, while CloneWayPoint leaves that to a later call.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Ferrowin::BasicWaypoint;

namespace {

// Pads to at least three digits: 7 gives "Waypoint 007", 1000 gives "Waypoint 1000".
std::string WaypointName(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string("Waypoint ") + digits;
}

}  // namespace

void WayPointController::UpdateByVector() {
    // Dead references go first because the loop below dereferences every entry.
    std::erase_if(Waypoints, [](const auto& waypoint) { return !waypoint; });
    SettingWaypoints();
    for (size_t i = 0; i < Waypoints.size(); ++i) {
        BasicWaypoint& waypoint = *Waypoints[i];
        waypoint.gameObject().SetName(WaypointName(static_cast<int>(i) + 1));
        waypoint.UpdateRightVector();
        if (i > 0 && i < Distances.size()) {
            // The direction is sampled one radius before the waypoint. With the road along +z and
            // up +y, the negated cross product gives +x as right. The first waypoint keeps the
            // right vector it has.
            const Vector3 along = GetRoutePoint(Distances[i] - waypoint.radius).Direction;
            waypoint.rightVector = Vector3::Normalize(-Vector3::Cross(along, waypoint.upVector));
        }
        waypoint.SyncToTransform();
    }
}

void WayPointController::CloneWayPoint(int index) {
    if (index < 0 || index >= static_cast<int>(Waypoints.size()) || !Waypoints[index]) {
        engine::Log::Warning("[WayPointController] no waypoint to clone at " +
                             std::to_string(index));
        return;
    }
    const BasicWaypoint& source = *Waypoints[index];
    const Transform& from = source.transform();

    GameObject& copy = GameObject::Create(source.gameObject().name(), &transform());
    copy.transform().SetLocalPosition(from.localPosition());
    copy.transform().SetLocalRotation(from.localRotation());
    copy.transform().SetLocalScale(Vector3::one());
    if (from.parent() == &transform()) copy.transform().SetSiblingIndex(from.GetSiblingIndex() + 1);

    auto& clone = copy.AddComponent<BasicWaypoint>();
    clone.nextPoint = source.nextPoint;
    clone.radius = source.radius;
    clone.order = source.order;
    clone.rightVector = source.rightVector;
    clone.upVector = source.upVector;
    // The marker is duplicated rather than shared, so moving one waypoint's marker leaves the
    // other's alone.
    if (source.rightDir) {
        const Transform& marker = source.rightDir->transform();
        GameObject& markerCopy = GameObject::Create(source.rightDir->name(), &copy.transform());
        markerCopy.transform().SetLocalPosition(marker.localPosition());
        markerCopy.transform().SetLocalRotation(marker.localRotation());
        markerCopy.transform().SetLocalScale(marker.localScale());
        clone.rightDir = &markerCopy;
    }
    Waypoints.insert(Waypoints.begin() + index + 1, engine::WeakRef<BasicWaypoint>(&clone));
}

void WayPointController::AppendNewWaypoint(WayPointController& newList) {
    if (!Waypoints.empty() && Waypoints.back()) {
        const Transform& last = Waypoints.back()->transform();
        // Moving the other route's root carries the waypoints parented under it to this route's
        // end.
        newList.transform().SetPositionAndRotation(last.position(), last.rotation());
    }
    // The other route's first waypoint stays behind: joining 4 live waypoints to 5 gives 8.
    for (size_t i = 1; i < newList.Waypoints.size(); ++i) {
        BasicWaypoint* waypoint = newList.Waypoints[i].get();
        if (!waypoint) continue;
        waypoint->transform().SetParent(&transform());
        Waypoints.push_back(newList.Waypoints[i]);
    }
    // The size check keeps resize from adding an empty reference to an empty list.
    if (newList.Waypoints.size() > 1) newList.Waypoints.resize(1);
    SettingWaypoints();
}
