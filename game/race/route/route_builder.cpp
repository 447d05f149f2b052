/*
 * Produces a RouteLayout, either sampled from a track's centre line or copied from its authored
 * waypoints, and turns it into scene objects. BuildForTrack chooses the source and Build creates
 * one BasicWaypoint per placement, adding them to the controller's list in layout order. The
 * layout itself is plain data and touches no scene objects.
 */
#include "game/race/route/route_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/track/track.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Vector3;

RouteLayout RouteBuilder::FromCentreLine(const TrackCentreLine& line, float spacing, float height) {
    RouteLayout layout;
    layout.looped = line.looped;
    const float length = line.length();
    if (line.samples.empty()) return layout;
    // The negated test also sends NaN to the default spacing.
    if (!(spacing > 0.0f)) spacing = kWaypointSpacing;

    // Evenly spread, so no waypoint crowds the start of a loop.
    const int fewest = line.looped ? 3 : 2;
    // For 100 m at spacing 25 an open line gets 5 waypoints, at 0, 25, 50, 75 and 100. A loop gets
    // 4, at 0 to 75, because one at 100 would fall on the first again.
    const int count =
        std::max(fewest, static_cast<int>(std::lround(length / spacing)) + (line.looped ? 0 : 1));
    const int gaps = line.looped ? count : count - 1;
    for (int i = 0; i < count; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(gaps);
        const TrackSample sample = line.SampleAt(distance);
        WaypointPlacement placement;
        placement.position = sample.position + sample.up * height;
        placement.rightVector = sample.right;
        placement.upVector = sample.up;
        placement.radius = sample.width / 2.0f;
        // Left-handed: forward is right crossed with up.
        placement.rotation =
            engine::Quaternion::LookRotation(Vector3::Cross(sample.right, sample.up), sample.up);
        layout.waypoints.push_back(placement);
    }
    return layout;
}

WayPointController& RouteBuilder::Build(const RouteLayout& layout, engine::Transform* parent) {
    // Opened before the first object is created and held until the return, so the whole route
    // belongs to one batch.
    engine::BuildScope batch;
    GameObject& root = GameObject::Create("WayPoints", parent);
    auto& route = root.AddComponent<WayPointController>();
    route.LoopedPath = layout.looped;
    for (size_t i = 0; i < layout.waypoints.size(); ++i) {
        const WaypointPlacement& placement = layout.waypoints[i];
        char name[32];
        std::snprintf(name, sizeof name, "Waypoint %03d", static_cast<int>(i) + 1);
        GameObject& object = GameObject::Create(name, &root.transform());
        object.transform().SetPositionAndRotation(placement.position, placement.rotation);
        auto& waypoint = object.AddComponent<Ferrowin::BasicWaypoint>();
        waypoint.radius = placement.radius;
        waypoint.rightVector = placement.rightVector;
        waypoint.upVector = placement.upVector;
        // Order matters here: the vectors must be set and the marker must exist before
        // SyncToTransform, which places the marker and turns the waypoint from rightVector and
        // upVector. Its rotation therefore replaces the one set from the placement above.
        waypoint.UpdateRightVector();
        waypoint.SyncToTransform();
        route.Waypoints.emplace_back(&waypoint);
    }
    return route;
}

RouteLayout RouteBuilder::FromDescription(const TrackDescription& track) {
    RouteLayout layout;
    layout.looped = track.looped;
    for (const TrackWaypoint& authored : track.waypoints) {
        WaypointPlacement placement;
        placement.position = authored.position;
        placement.rotation = engine::Quaternion::Euler(authored.rotation);
        placement.rightVector = authored.right;
        placement.upVector = authored.up;
        placement.radius = authored.radius;
        layout.waypoints.push_back(placement);
    }
    return layout;
}

WayPointController& RouteBuilder::BuildForTrack(const Track& track) {
    // Authored waypoints win whenever there is at least one; the two sources are not mixed.
    const RouteLayout layout = track.description.waypoints.empty()
                                   ? FromCentreLine(track.centreLine())
                                   : FromDescription(track.description);
    return Build(layout, &track.transform());
}
