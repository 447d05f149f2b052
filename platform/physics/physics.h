#pragma once

#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

namespace engine {

// The physics queries and settings of the current world (PhysicsWorld::Current()). Without
// a world, queries find nothing and settings are refused with a log line. Queries see the
// poses of the last fixed step, and colliders added since. Casts report the first surface
// entered: a ray or sphere starting inside a collider does not hit it, nor back faces of
// meshes. Infinite distances are cut to kMaxQueryDistance. `ignoreBody` (when set) makes
// a query pass through every collider of that body, e.g. the caster's own.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float kMaxQueryDistance = 100000.0f;
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers; false by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    // Colliders on the two layers neither collide nor trigger each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr);
    // Every collider on the ray, once each at its nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr);
    // Sweeps a sphere; `distance` is how far its centre travelled to the hit.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Rigidbody* ignoreBody = nullptr);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Rigidbody* ignoreBody = nullptr);
    // Colliders touching or inside the sphere, by instance id.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
