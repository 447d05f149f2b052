#pragma once

#include <memory>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace bench {

// The floor the game's physics is measured against: a plain Bullet world holding the same
// road and fence triangles and one capsule body per rigid body of the current scene. Each
// step it takes the game bodies' poses and velocities (so it rides the same path), casts the
// two wheel rays of every body down onto the road, and runs one Bullet step.
class BareBulletWorld {
public:
    // Copies the static mesh colliders and the capsule bodies of the current runtime.
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    // Takes the game bodies' poses and velocities.
    void Follow();
    // The casts and one Bullet step of `dt`; returns the number of ray hits.
    int Step(float dt);

    int bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
