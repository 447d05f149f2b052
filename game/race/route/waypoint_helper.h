#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class WayPointController;

// Authoring aid: fills an empty route from marker objects laid on the road.
class WaypointHelper : public engine::Component {
public:
    engine::WeakRef<WayPointController> controller;
    engine::WeakRef<engine::Transform> parentList;  // its children mark the waypoint places

    // One waypoint 1 above each child, facing as the child does; only into an empty route.
    void ForceData();
};
