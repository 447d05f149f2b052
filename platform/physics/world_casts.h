#pragma once

// Only the physics sources include this (it sees Bullet).

#include <btBulletCollisionCommon.h>

namespace engine {

// As btCollisionWorld::rayTest on the world `broadphase` serves, but mesh colliders' triangles
// are found through their cells. Every step is Bullet's, value for value, so the same objects
// and triangles are met in the same order.
void RayTest(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

// As btCollisionWorld::convexSweepTest of `sphere` from one point to another without turning,
// less the work Bullet spends on the turn: unturned, a sphere's swept box is its own box.
void SphereSweepTest(btBroadphaseInterface& broadphase, const btSphereShape& sphere,
                     const btVector3& from, const btVector3& to,
                     btCollisionWorld::ConvexResultCallback& callback);

}  // namespace engine
