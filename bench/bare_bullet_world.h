#pragma once

#include <memory>
#include <vector>

#include "platform/physics/physics_world.h"

namespace engine {
class Rigidbody;
}

namespace bench {

// The floor the game's physics is measured against: a plain Bullet world holding the same
// static triangles (each mesh collider of the scene, on its layer) and one capsule body per
// capsule rigid body of the current scene. Each step it takes the game bodies' poses and
// velocities (so it rides the same path), casts either the two wheel rays of every body down
// onto the road or the very queries the game made, and runs one Bullet step.
class BareBulletWorld {
public:
    // Copies the static mesh colliders and the capsule bodies of the current runtime.
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    // Takes the game bodies' poses and velocities.
    void Follow();
    // The two wheel rays of each body and one Bullet step of `dt`; returns the ray hits.
    int Step(float dt);
    // The game's own queries, against the same layers (a body a query ignored is ignored here
    // too); returns the hits.
    int Query(const std::vector<engine::PhysicsQueryRecord>& queries);
    // One Bullet step of `dt`.
    void Simulate(float dt);

    int bodyCount() const;
    int triangleCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
