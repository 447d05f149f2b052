#pragma once

#include <memory>
#include <vector>

#include "platform/loop/runtime_system.h"
#include "platform/math/vector3.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class CharacterJoint;
class Collider;
class Rigidbody;
class Runtime;
struct PhysicsWorldImpl;

// One query as it was asked, kept for measuring (a bare world repeats the same ones).
struct PhysicsQueryRecord {
    enum class Kind { Ray, RayAll, Sphere, Overlap };
    Kind kind = Kind::Ray;
    Vector3 origin;
    Vector3 direction;
    float radius = 0.0f;
    float maxDistance = 0.0f;
    int layerMask = 0;
    const Rigidbody* ignoreBody = nullptr;
};

// The rigid-body world, run by the loop: each fixed step pushes transforms moved by code
// into the simulation, adds the collected forces, runs exactly one simulation step of the
// fixed length (so a run repeats exactly for the same input), writes the bodies' poses
// back to their transforms and then delivers contact and trigger callbacks, sorted by the
// colliders' instance ids, lower id first within a pair. Contacts are found at the start of
// a step, so a body that moved into another is reported in the step after. Callbacks go to
// every component of the collider's object and of its body's object, enabled or not (so a
// disabled behaviour can wake on a contact); a collider that leaves the world ends its
// contacts without exit calls. The newest world is the current one that colliders, bodies
// and Physics:: queries use; it takes in the colliders and bodies already active. Destroy
// a world before the runtime it was added to.
class PhysicsWorld final : public RuntimeSystem {
public:
    PhysicsWorld();
    // Also adds itself to the runtime's systems, and removes itself when destroyed.
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world, or null.
    static PhysicsWorld* Current();

    void OnFixedStep(float fixedDeltaTime) override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hitTriggers);
    // Layers out of 0..31 are refused with a log line.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Queries; see Physics for the meaning. `ignoreBody` skips every collider of that body.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                 const Rigidbody* ignoreBody);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers,
                                       const Rigidbody* ignoreBody);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                    const Rigidbody* ignoreBody);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    // While set, every query is appended to `log` (null stops it).
    void SetQueryLog(std::vector<PhysicsQueryRecord>* log) { queryLog_ = log; }

    // Called by colliders and bodies as they become active, change or go.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void PropertiesChanged(Rigidbody& body);
    void ShapeChanged(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);
    bool IsConnected(const CharacterJoint& joint) const;

private:
    friend class Rigidbody;
    std::unique_ptr<PhysicsWorldImpl> impl_;
    Runtime* runtime_ = nullptr;
    PhysicsWorld* previous_ = nullptr;
    std::vector<PhysicsQueryRecord>* queryLog_ = nullptr;
};

}  // namespace engine
