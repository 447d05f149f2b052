#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
}

namespace Ferrowin {

// One node of the race route, on an empty scene object laid along the road.
class BasicWaypoint : public engine::Component {
public:
    engine::WeakRef<BasicWaypoint> nextPoint;      // none at the end of an open route
    float radius = 5.0f;                           // arrival radius and overtaking half-width
    int order = 0;                                 // index in the route, from 0
    engine::WeakRef<engine::GameObject> rightDir;  // marker `radius` along `rightVector`
    engine::Vector3 rightVector;                   // unit vector to the right of the road
    engine::Vector3 upVector;                      // the road's up here

    // Finds or makes the right-hand marker: the first child, else a new "rightDir" child.
    void UpdateRightVector();
    // Puts the marker `radius` along `rightVector`.
    void UpdateByVector();
    // Reads `rightVector` back from where the marker is.
    void UpdatebyTransform();
    // Turns the waypoint to face along the road (right x up) and moves the marker.
    void SyncToTransform();
};

}  // namespace Ferrowin
