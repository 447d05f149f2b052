/*
 * Builds one waypoint object per marker under the route and links them all in one pass at the end.
 * Once it has added a waypoint, running it again changes nothing.
 */
#include "game/race/route/waypoint_helper.h"

#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Vector3;

void WaypointHelper::ForceData() {
    WayPointController* route = controller.get();
    engine::Transform* places = parentList.get();
    if (!route || !places || !route->Waypoints.empty()) return;
    for (engine::Transform* place : places->children()) {
        GameObject& object = GameObject::Create("Waypoint", &route->transform());
        object.transform().SetPositionAndRotation(place->position() + Vector3::up(),
                                                  place->rotation());
        auto& waypoint = object.AddComponent<Ferrowin::BasicWaypoint>();
        waypoint.UpdateRightVector();
        // The marker's own axes are written between the two updates, so UpdateByVector runs with
        // them in place.
        waypoint.upVector = place->up();
        waypoint.rightVector = place->right();
        waypoint.UpdateByVector();
        route->Waypoints.emplace_back(&waypoint);
    }
    // Linking waits for the full list because each nextPoint depends on the following entry.
    route->SettingWaypoints();
}
