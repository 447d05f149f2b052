#pragma once

#include <memory>
#include <vector>

#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace bench {

// A headless world for timing physics: a closed, gently rolling road loop of some 2 km as
// one triangle-mesh collider (about 16 000 triangles), and `bodyCount` capsule bodies spread
// round it, each as a bike's root would be set up.
struct PhysicsBenchWorld {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::PhysicsWorld> world;
    std::vector<engine::Rigidbody*> bodies;
    std::vector<float> laneRadii;  // each body's distance from the loop's centre
    int roadMask = 0;
};

std::unique_ptr<PhysicsBenchWorld> MakePhysicsBenchWorld(int bodyCount = 6);

// What a plain rider does each fixed step: two wheel rays down, one sensor sphere cast
// ahead, and a velocity along the loop that steers back onto its lane (a straight tangent
// would drift outwards off the road). Returns the number of hits (to keep the work).
int RideOneStep(PhysicsBenchWorld& bench);

// How many bodies ride on the road: over it and less than 3 m above its surface.
int BodiesOnTheRoad(const PhysicsBenchWorld& bench);

}  // namespace bench
