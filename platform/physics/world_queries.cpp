// Ray casts, sphere casts and overlap tests against the world.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_casts.h"
#include "platform/scene/game_object.h"

namespace engine {

namespace {
// A sphere cast hit this early was touching at the start, which casts leave out.
constexpr btScalar kStartOverlapFraction = 1e-6f;

// One query's acceptance rules. The callbacks below keep a reference to it, so the filter has to
// outlive them; each query declares it first, on its own stack.
struct QueryFilter {
    const PhysicsWorldImpl* impl = nullptr;
    int layerMask = 0;
    bool hitTriggers = false;
    // Null when no body is to be passed through.
    const BodyEntry* ignore = nullptr;

    // Coarse test made before any shape is examined. An object that belongs to a single collider
    // is decided here in full. A body's object may stand for several colliders on different
    // layers, so here it is refused only when it is the ignored body, and the callbacks ask
    // Accepts again once the child is known. An object without a user pointer is refused.
    bool Object(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const WorldObject*>(object->getUserPointer());
        if (!owner) return false;
        if (owner->collider) return impl->Accepts(*owner->collider, layerMask, hitTriggers, ignore);
        return owner->body != ignore;
    }
};

// A query that passes through triggers walks the broadphase without them, and without the
// object of the body it passes through.
class TriggersSkipped {
public:
    // Scope guard around one cast: the broadphase is shared by all queries of the world, so the
    // skipping set here must not outlast the cast it was set for.
    TriggersSkipped(QueryBroadphase& broadphase, const QueryFilter& filter)
        : broadphase_(broadphase) {
        // The ignored body is named by its broadphase handle, so EntryOf must already have found
        // its entry.
        broadphase_.SetSkipping(
            !filter.hitTriggers,
            filter.ignore ? filter.ignore->body->getBroadphaseHandle() : nullptr);
    }
    // Copying is deleted below because a second destructor would switch skipping off while the
    // first guard is still in use.
    ~TriggersSkipped() { broadphase_.SetSkipping(false); }
    TriggersSkipped(const TriggersSkipped&) = delete;
    TriggersSkipped& operator=(const TriggersSkipped&) = delete;

private:
    QueryBroadphase& broadphase_;
};

// A zero direction has no unit vector and is refused. A NaN in the direction makes the comparison
// false and is refused too. An infinite distance passes, because CastLength cuts it down.
bool ValidCast(const Vector3& direction, float maxDistance) {
    return direction.sqrMagnitude() > 0.0f && maxDistance > 0.0f && !std::isnan(maxDistance);
}

// Keeps the end point finite when the caller asks for an infinite distance. Hit fractions refer to
// this length, not to the requested one: with a length of 40, a fraction of 0.25 lies at distance
// 10.
float CastLength(float maxDistance) {
    return std::min(maxDistance, Physics::kMaxQueryDistance);
}

// The face normal of a mesh triangle in world space.
Vector3 TriangleNormal(const ColliderEntry& entry, const btCollisionObject& object, int triangle) {
    // Three indices make a triangle, so triangle 2 starts at index 6. A negative or out-of-range
    // number gives a zero normal, and its zero dot product lets the hit stand in SweepCallback.
    const size_t first = static_cast<size_t>(triangle) * 3;
    if (triangle < 0 || first + 2 >= entry.meshIndices.size()) return Vector3::zero();
    // Vertices lie flat as x, y, z: a vertex index of 5 starts at element 15.
    auto vertex = [&](size_t k) {
        const size_t v = static_cast<size_t>(entry.meshIndices[first + k]) * 3;
        return Vector3(entry.meshVertices[v], entry.meshVertices[v + 1], entry.meshVertices[v + 2]);
    };
    const Vector3 a = vertex(0);
    const Vector3 n = Vector3::Cross(vertex(1) - a, vertex(2) - a);
    // Rotation is enough here. The scale is already in the stored vertices, and the length is left
    // as it is because the caller looks at the sign of a dot product.
    return FromBullet(object.getWorldTransform().getBasis() * ToBullet(n));
}

// Gathers ray hits in one of two ways: the nearest hit alone, shortening the ray as it goes, or
// the nearest hit of each collider with the ray kept at full length.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, const Vector3& from, const Vector3& to, bool all)
        : filter_(filter), from_(from), to_(to), all_(all) {
        // Lets rays pass through mesh triangles from behind, as SweepCallback does by hand for
        // spheres.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
    // The returned fraction is where Bullet cuts off the rest of the ray. Returning
    // m_closestHitFraction unchanged drops a hit without hiding what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        // For a compound this number is the child's index, for a mesh the triangle within its
        // part. It is -1 when Bullet gives no shape details, as for a body that uses its single
        // shape directly.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* entry = filter_.impl->Resolve(result.m_collisionObject, part, nullptr);
        // A large mesh is split into parts whose triangles are numbered from zero, so the part is
        // needed as well to get the number within the whole mesh.
        const int triangle = entry && entry->isMesh && result.m_localShapeInfo
                                 ? entry->MeshTriangle(result.m_localShapeInfo->m_shapePart, part)
                                 : -1;
        // The broadphase test let the whole body through; layer and trigger are settled here for
        // the collider that was really hit.
        if (!entry ||
            !filter_.impl->Accepts(*entry, filter_.layerMask, filter_.hitTriggers, filter_.ignore))
            return m_closestHitFraction;
        // Meshes skip the inside test: they are surfaces, and the back-face flag already deals
        // with rays that come from behind.
        if (!entry->isMesh) {
            // A ray from inside a collider does not hit it.
            WorldShape placed = entry->dims;
            const Pose pose = FromBullet(filter_.impl->ObjectTransformOf(*entry));
            placed.position = pose.position;
            placed.rotation = pose.rotation;
            if (ShapeContains(placed, from_)) return m_closestHitFraction;
        }
        Vector3 normal = FromBullet(result.m_hitNormalLocal);
        if (!normalInWorld)
            normal = FromBullet(result.m_collisionObject->getWorldTransform().getBasis() *
                                result.m_hitNormalLocal);
        const float fraction = static_cast<float>(result.m_hitFraction);
        Hit hit{entry, from_ + (to_ - from_) * fraction, normal.normalized(), fraction, triangle};
        // One collider can report several hits, such as two triangles of a mesh. Hits at 0.6 and
        // then 0.3 leave a single record at 0.3. The fraction goes back unchanged so that farther
        // colliders are still reached.
        if (all_) {
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [&](const Hit& h) { return h.entry == entry; });
            if (same == hits.end())
                hits.push_back(hit);
            else if (hit.fraction < same->fraction)
                *same = hit;
            return m_closestHitFraction;
        }
        // No comparison with the earlier hit is needed: the fraction set below shortens the ray,
        // so whatever is reported later lies nearer.
        nearest = hit;
        found = true;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    // The fraction runs from 0 at the ray's start to 1 at its end. The triangle is -1 for anything
    // but a mesh.
    struct Hit {
        ColliderEntry* entry;
        Vector3 point;
        Vector3 normal;
        float fraction;
        int triangle;
    };
    std::vector<Hit> hits;  // every collider's nearest hit, when all are asked for
    Hit nearest{};          // else the nearest hit
    // While this is false, nearest holds a null entry and must not be read.
    bool found = false;

private:
    const QueryFilter& filter_;
    Vector3 from_;
    Vector3 to_;
    bool all_;
};

// Keeps the nearest acceptable hit of a moving sphere. Like RayCallback it refuses a hit by
// returning the old fraction, so the sweep goes on to what lies farther along.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const QueryFilter& filter, const Vector3& direction)
        : filter_(filter), direction_(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* entry = filter_.impl->Resolve(result.m_hitCollisionObject, part, nullptr);
        const int meshTriangle =
            entry && entry->isMesh && result.m_localShapeInfo
                ? entry->MeshTriangle(result.m_localShapeInfo->m_shapePart, part)
                : -1;
        if (!entry ||
            !filter_.impl->Accepts(*entry, filter_.layerMask, filter_.hitTriggers, filter_.ignore))
            return m_closestHitFraction;
        // The refusal keeps the old fraction, so a sphere that starts against one collider can
        // still hit another one later on its way.
        if (result.m_hitFraction <= kStartOverlapFraction) return m_closestHitFraction;
        // A normal pointing along the motion means the sphere comes from behind. Moving along +x,
        // a normal of (1, 0, 0) gives 1 and is passed through, while (-1, 0, 0) gives -1 and
        // counts.
        if (entry->isMesh &&
            Vector3::Dot(TriangleNormal(*entry, *result.m_hitCollisionObject, meshTriangle),
                         direction_) > 0)
            return m_closestHitFraction;  // a back face
        Vector3 normal = FromBullet(result.m_hitNormalLocal);
        // Bullet may hand over the normal in the object's own space, in which case it has to be
        // turned by the object's rotation.
        if (!normalInWorld)
            normal = FromBullet(result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                result.m_hitNormalLocal);
        found = true;
        entryHit = entry;
        // Used as a world position whatever normalInWorld says; unlike the normal it gets no
        // transform.
        point = FromBullet(result.m_hitPointLocal);
        this->normal = normal.normalized();
        fraction = static_cast<float>(result.m_hitFraction);
        triangle = meshTriangle;
        // Shortens the sweep, so a later hit replaces this one by being nearer.
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    // The members below describe a hit once this is true.
    bool found = false;
    ColliderEntry* entryHit = nullptr;
    Vector3 point;
    Vector3 normal;
    float fraction = 0.0f;
    int triangle = -1;

private:
    const QueryFilter& filter_;
    Vector3 direction_;
};

// Collects the colliders that touch a probe object, each one once however many contact points it
// yields.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe)
        : filter_(filter), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Exact touch, at zero, counts as overlap.
        if (point.getDistance() > 0) return 0;
        // The probe may come as either side of the pair, so it is recognised by its address and
        // the other side's wrapper and index are taken.
        const bool probeFirst = wrap0->getCollisionObject() == &probe_;
        const btCollisionObjectWrapper* other = probeFirst ? wrap1 : wrap0;
        const int index = probeFirst ? index1 : index0;
        // The leaf shape usually names its collider directly; the index serves Resolve as a
        // fallback.
        ColliderEntry* entry =
            filter_.impl->Resolve(other->getCollisionObject(), index, other->getCollisionShape());
        if (entry &&
            filter_.impl->Accepts(*entry, filter_.layerMask, filter_.hitTriggers, filter_.ignore) &&
            std::find(found.begin(), found.end(), entry) == found.end())
            found.push_back(entry);
        return 0;
    }
    std::vector<ColliderEntry*> found;

private:
    const QueryFilter& filter_;
    // Compared by address, so it must be the very object that is passed to contactTest.
    const btCollisionObject& probe_;
};
}  // namespace

// Finds the collider behind a Bullet hit, trying the surest source first: the leaf shape's own
// pointer, then an object made for one collider, then a body's direct shape, and last the child
// index. Null means the hit belongs to no known collider and callers drop it.
ColliderEntry* PhysicsWorldImpl::Resolve(const btCollisionObject* object, int childOrTriangle,
                                         const btCollisionShape* leaf) const {
    if (leaf)
        if (auto* entry = static_cast<ColliderEntry*>(leaf->getUserPointer())) return entry;
    const auto* owner = static_cast<const WorldObject*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    // With a direct shape there is no compound and so no useful child index, but there is exactly
    // one child.
    if (owner->body && owner->body->directShape) return owner->body->children.front();
    if (!owner->body || childOrTriangle < 0 ||
        childOrTriangle >= static_cast<int>(owner->body->children.size()))
        return nullptr;
    // The order of children matches the child order of the compound, as RebuildCompound fills both
    // from one list.
    return owner->body->children[static_cast<size_t>(childOrTriangle)];
}

// The final word on a collider, used by the coarse test and by the callbacks.
bool PhysicsWorldImpl::Accepts(const ColliderEntry& entry, int layerMask, bool hitTriggers,
                               const BodyEntry* ignore) const {
    // The null check matters: static colliders have a null body and would otherwise equal a null
    // ignore and be dropped.
    if (ignore && entry.body == ignore) return false;
    if (entry.trigger && !hitTriggers) return false;
    const int layer = entry.collider->gameObject().layer();
    // The range is checked before the shift, which is undefined for negative counts or counts past
    // the width of int. Layer 3 tests bit 8, so a mask of 12 accepts it and a mask of 4 does not.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// An explicit choice by the caller overrides the world's own setting.
bool PhysicsWorldImpl::HitTriggers(QueryTriggerInteraction triggers) const {
    if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// A body of another world gives null, and the query then ignores nothing. Call it after Sync,
// which is what creates the entry of a newly registered body.
const BodyEntry* PhysicsWorldImpl::EntryOf(const Rigidbody* body) const {
    return body && body->world_ == &owner ? body->entry_ : nullptr;
}

// World placement of a collider's shape. A compound child's transform is relative to the body's
// centre-of-mass frame, so the two are multiplied. A collider that is not placed gives identity.
btTransform PhysicsWorldImpl::ObjectTransformOf(const ColliderEntry& entry) const {
    if (entry.object) return entry.object->getWorldTransform();
    if (entry.body && entry.body->compound && entry.childIndex >= 0)
        return entry.body->body->getWorldTransform() *
               entry.body->compound->getChildTransform(entry.childIndex);
    return btTransform::getIdentity();
}

// Fills the public result from an entry. The transform is the body's when there is one, otherwise
// the collider's own.
RaycastHit PhysicsWorldImpl::MakeHit(const ColliderEntry& entry, const Vector3& point,
                                     const Vector3& normal, float distance,
                                     int triangleIndex) const {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = entry.collider;
    hit.rigidbody = entry.body ? entry.body->rigidbody : nullptr;
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &entry.collider->transform();
    hit.triangleIndex = triangleIndex;
    return hit;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           const Rigidbody* ignoreBody) {
    // Logged before validation, so refused queries are recorded as well.
    if (queryLog_)
        queryLog_->push_back({PhysicsQueryRecord::Kind::Ray, origin, direction, 0.0f, maxDistance,
                              layerMask, ignoreBody});
    if (!ValidCast(direction, maxDistance)) return false;
    // Builds what was registered or marked dirty since the last call; without it the ray would
    // miss new colliders and could meet outdated shapes.
    impl_->Sync();
    const float length = CastLength(maxDistance);
    const Vector3 to = origin + direction.normalized() * length;
    const QueryFilter filter{impl_.get(), layerMask, impl_->HitTriggers(triggers),
                             impl_->EntryOf(ignoreBody)};
    RayCallback callback(filter, origin, to, false);
    {
        // The inner scope ends the skipping as soon as the walk is done.
        const TriggersSkipped skipping(*impl_->broadphase, filter);
        RayTest(*impl_->broadphase, ToBullet(origin), ToBullet(to), callback);
    }
    if (!callback.found) return false;
    const auto& h = callback.nearest;
    // The caller may pass null to learn only whether something was hit.
    if (hit) *hit = impl_->MakeHit(*h.entry, h.point, h.normal, h.fraction * length, h.triangle);
    return true;
}

// Reports at most one hit per collider, nearest first; refused input gives an empty list.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers,
                                                 const Rigidbody* ignoreBody) {
    std::vector<RaycastHit> hits;
    if (queryLog_)
        queryLog_->push_back({PhysicsQueryRecord::Kind::RayAll, origin, direction, 0.0f,
                              maxDistance, layerMask, ignoreBody});
    if (!ValidCast(direction, maxDistance)) return hits;
    impl_->Sync();
    const float length = CastLength(maxDistance);
    const Vector3 to = origin + direction.normalized() * length;
    const QueryFilter filter{impl_.get(), layerMask, impl_->HitTriggers(triggers),
                             impl_->EntryOf(ignoreBody)};
    RayCallback callback(filter, origin, to, true);
    {
        const TriggersSkipped skipping(*impl_->broadphase, filter);
        RayTest(*impl_->broadphase, ToBullet(origin), ToBullet(to), callback);
    }
    for (const auto& h : callback.hits)
        hits.push_back(
            impl_->MakeHit(*h.entry, h.point, h.normal, h.fraction * length, h.triangle));
    // Equal distances fall back to the instance id, so the order does not depend on how the
    // broadphase was walked.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

// Sweeps a sphere from origin and reports the first collider met.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit* hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    if (queryLog_)
        queryLog_->push_back({PhysicsQueryRecord::Kind::Sphere, origin, direction, radius,
                              maxDistance, layerMask, ignoreBody});
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!ValidCast(direction, maxDistance) || !(radius > 0.0f)) return false;
    impl_->Sync();
    const float length = CastLength(maxDistance);
    const Vector3 unit = direction.normalized();
    const Vector3 to = origin + unit * length;
    const QueryFilter filter{impl_.get(), layerMask, impl_->HitTriggers(triggers),
                             impl_->EntryOf(ignoreBody)};
    SweepCallback callback(filter, unit);
    btSphereShape sphere(radius);
    {
        const TriggersSkipped skipping(*impl_->broadphase, filter);
        SphereSweepTest(*impl_->broadphase, sphere, ToBullet(origin), ToBullet(to), callback);
    }
    if (!callback.found) return false;
    // The distance is how far the sphere's centre travels, not how far the contact point is from
    // the origin.
    if (hit)
        *hit = impl_->MakeHit(*callback.entryHit, callback.point, callback.normal,
                              callback.fraction * length, callback.triangle);
    return true;
}

// Lists the colliders that touch the sphere, ordered by instance id so that the result is
// repeatable.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    if (queryLog_)
        queryLog_->push_back({PhysicsQueryRecord::Kind::Overlap, position, Vector3::zero(), radius,
                              0.0f, layerMask});
    // Zero is allowed and works as a point test; negative and NaN radii give an empty list.
    if (!(radius >= 0.0f)) return colliders;
    impl_->Sync();
    // A tiny radius replaces zero so that Bullet has a real sphere to test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe stays out of the world and lives on the stack for this one test. It has no user
    // pointer either.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    // Triggers are sorted out by this filter alone, as no skipping is set on the broadphase here.
    const QueryFilter filter{impl_.get(), layerMask, impl_->HitTriggers(triggers), nullptr};
    OverlapCallback callback(filter, probe);
    impl_->world->contactTest(&probe, callback);
    for (ColliderEntry* entry : callback.found) colliders.push_back(entry->collider);
    std::sort(colliders.begin(), colliders.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return colliders;
}

}  // namespace engine
