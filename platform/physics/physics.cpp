/*
 * Forwards static calls to whichever physics world is current at that moment and keeps no state of
 * its own. Setters go through WorldFor, which logs when there is no world; getters and queries
 * fall back silently to a default, false or an empty list. The Ray overloads unpack the ray and
 * call the origin-and-direction overloads, which do the world check and the reset of the hit.
 */
#include "platform/physics/physics.h"

#include "platform/core/log.h"

namespace engine {

namespace {
// Used by the setters only, since a lost setting deserves a warning while a query without a world
// just finds nothing. Returns null after logging, so callers must test the result.
PhysicsWorld* WorldFor(const char* what) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) Log::Warning(std::string("Physics.") + what + " without a physics world");
    return world;
}
}  // namespace

Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Settings live in the world, not here: with no current world this reads the default again,
    // whatever was set on an earlier one.
    return world ? world->gravity() : kDefaultGravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = WorldFor("gravity")) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world this reads false, which is also what a new world starts with.
    return world && world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) {
    if (PhysicsWorld* world = WorldFor("queriesHitTriggers"))
        world->SetQueriesHitTriggers(hitTriggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision"))
        world->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers,
                      const Rigidbody* ignoreBody) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // This overload has no hit to fill, so it passes null for it.
    return world &&
           world->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers, ignoreBody);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                      const Rigidbody* ignoreBody) {
    // Reset before the world check, so a struct reused between casts does not keep an older hit
    // when there is no world.
    hit = RaycastHit{};
    PhysicsWorld* world = PhysicsWorld::Current();
    return world &&
           world->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers, ignoreBody);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers, ignoreBody);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers,
                                            const Rigidbody* ignoreBody) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    return world->RaycastAll(origin, direction, maxDistance, layerMask, triggers, ignoreBody);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask,
                                      triggers, ignoreBody);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers,
                         const Rigidbody* ignoreBody) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers,
                      ignoreBody);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    // The default mask here is AllLayers, so layer 2 (1 << 2), which the casts leave out by
    // default, is included.
    return world->OverlapSphere(position, radius, layerMask, triggers);
}

}  // namespace engine
