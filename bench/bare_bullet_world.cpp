/*
 * Builds a Bullet world from the current runtime's mesh colliders and non-kinematic capsule
 * bodies, then replays physics work in it for timing. The constructor bakes the meshes into world
 * space once, so static geometry stays where it was at that moment. Follow copies the game bodies'
 * state in, and should come before the casts that are to see those poses. After it, either Step
 * casts its own wheel rays and advances the world, or Query repeats recorded casts and Simulate
 * advances separately. Both paths share the group bits made from layers.
 */
#include "bench/bare_bullet_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/loop/runtime.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace bench {

namespace {
// All bits set: used as a caster's group or an object's mask it passes any non-zero filter, so the
// query's own mask alone decides what is tested.
constexpr int kAllGroups = -1;

int GroupOf(const engine::Component& component) {
    // Turns a layer into its filter bit, layer 3 giving 8. The mask keeps the shift within 0 to
    // 31.
    return 1 << (component.gameObject().layer() & 31);
}

// The nearest hit on the ray, passing through one object (the caster's own body).
struct RayIgnoring : btCollisionWorld::ClosestRayResultCallback {
    RayIgnoring(const btVector3& from, const btVector3& to, const btCollisionObject* ignored)
        : ClosestRayResultCallback(from, to), ignored(ignored) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The proxy's client object is the collision object itself, so comparing pointers is
        // enough. A null ignored object excludes nothing, and the group and mask test still
        // applies.
        return proxy->m_clientObject != ignored && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* ignored;
};

struct SweepIgnoring : btCollisionWorld::ClosestConvexResultCallback {
    SweepIgnoring(const btVector3& from, const btVector3& to, const btCollisionObject* ignored)
        : ClosestConvexResultCallback(from, to), ignored(ignored) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != ignored &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* ignored;
};

// Every object touching the probe.
struct Touching : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet calls this for each contact point, so one object can add more than one.
        ++found;
        return 0;
    }
    int found = 0;
};

btVector3 ToBullet(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const engine::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
}  // namespace

struct BareBulletWorld::Impl {
    // Members are destroyed in reverse order: the body goes before the motion state and shape it
    // points to. Keep it last.
    struct Body {
        engine::Rigidbody* game = nullptr;
        engine::Vector3 center;
        float halfLength = 0.0f;  // from the middle to each wheel
        float radius = 0.0f;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btRigidBody> body;
    };
    // The same rule holds here: the object points to the shape, and the shape reads the triangles
    // without copying them.
    struct Static {
        std::unique_ptr<btTriangleMesh> triangles;
        std::unique_ptr<btBvhTriangleMeshShape> shape;
        std::unique_ptr<btCollisionObject> object;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Built from the addresses of the four members above, so it must stay declared after them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Static> statics;
    std::vector<Body> bodies;
    // Union of the static meshes' group bits, used as the ray mask in Step; layers 0 and 3 give 1
    // | 8 = 9.
    int staticGroups = 0;
    int triangles = 0;

    // Returns null when the rigid body is null or has no capsule copy here; a query then ignores
    // nothing.
    const btCollisionObject* BodyOf(const engine::Rigidbody* game) const {
        for (const Body& b : bodies)
            if (b.game == game) return b.body.get();
        return nullptr;
    }
};

BareBulletWorld::BareBulletWorld() : impl_(std::make_unique<Impl>()) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // With no current physics world, Bullet's default gravity stays.
    if (const engine::PhysicsWorld* physics = engine::PhysicsWorld::Current())
        impl_->world.setGravity(ToBullet(physics->gravity()));
    for (engine::MeshCollider* collider : runtime.FindObjectsOfType<engine::MeshCollider>()) {
        if (!collider->sharedMesh() || collider->isTrigger()) continue;
        const engine::CollisionMesh& mesh = *collider->sharedMesh();
        const engine::Matrix4x4& toWorld = collider->transform().localToWorldMatrix();
        Impl::Static s;
        s.triangles = std::make_unique<btTriangleMesh>();
        // The bound drops an incomplete last triangle: 7 indices give triangles at 0 and 3 only.
        // Corners are stored in world space, so the collision object keeps its identity transform.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            auto corner = [&](size_t k) {
                return ToBullet(toWorld.MultiplyPoint3x4(mesh.vertices[mesh.triangles[i + k]]));
            };
            s.triangles->addTriangle(corner(0), corner(1), corner(2));
        }
        // Nothing has been registered with the world yet, so skipping here just frees the empty
        // mesh.
        if (s.triangles->getNumTriangles() == 0) continue;
        s.shape = std::make_unique<btBvhTriangleMeshShape>(s.triangles.get(), true);
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        const int group = GroupOf(*collider);
        impl_->staticGroups |= group;
        impl_->triangles += s.triangles->getNumTriangles();
        impl_->world.addCollisionObject(s.object.get(), group, kAllGroups);
        // Moving hands over the pointers only; the heap objects keep the addresses the world
        // holds, even when the vector grows.
        impl_->statics.push_back(std::move(s));
    }
    for (engine::Rigidbody* game : runtime.FindObjectsOfType<engine::Rigidbody>()) {
        const auto* capsule = game->GetComponent<engine::CapsuleCollider>();
        if (!capsule || game->isKinematic()) continue;
        Impl::Body b;
        b.game = game;
        b.center = capsule->center();
        b.radius = capsule->radius();
        b.halfLength = capsule->height() * 0.5f;
        // Bullet's capsule height runs between the cap centres. Height 2 and radius 0.5 give 1;
        // height 0.8 would give -0.2, so it is clamped to 0, a sphere.
        b.shape = std::make_unique<btCapsuleShape>(
            capsule->radius(), std::max(capsule->height() - 2.0f * capsule->radius(), 0.0f));
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(game->mass(), inertia);
        b.motion = std::make_unique<btDefaultMotionState>();
        b.body =
            std::make_unique<btRigidBody>(game->mass(), b.motion.get(), b.shape.get(), inertia);
        b.body->setAngularFactor(0.0f);  // rotation frozen, as the bikes' bodies are
        // A sleeping body would drop out of the simulation and make the step cheaper.
        b.body->setActivationState(DISABLE_DEACTIVATION);
        impl_->world.addRigidBody(b.body.get(), GroupOf(*game), kAllGroups);
        impl_->bodies.push_back(std::move(b));
    }
    // The motion states start at identity, so until this call the bodies all sit at the origin.
    Follow();
}

BareBulletWorld::~BareBulletWorld() {
    // The world keeps raw pointers, and the vectors, declared after it, are destroyed first.
    // Removing everything here keeps the world's own destructor from touching freed objects.
    for (auto& b : impl_->bodies) impl_->world.removeRigidBody(b.body.get());
    for (auto& s : impl_->statics) impl_->world.removeCollisionObject(s.object.get());
}

void BareBulletWorld::Follow() {
    for (auto& b : impl_->bodies) {
        const engine::Quaternion rotation = b.game->rotation();
        // The capsule's centre is an offset in the body's space, so it is rotated before being
        // added to the position.
        const btTransform pose(ToBullet(rotation),
                               ToBullet(b.game->position() + rotation * b.center));
        b.body->setWorldTransform(pose);
        // Bullet also reads this pose when it updates a body's box; a stale one would stretch the
        // box back to the old place.
        b.body->setInterpolationWorldTransform(pose);
        b.body->setLinearVelocity(ToBullet(b.game->velocity()));
        // Casts run before the next step, so the broadphase box must already match the new pose.
        impl_->world.updateSingleAabb(b.body.get());
    }
}

int BareBulletWorld::Step(float dt) {
    int hits = 0;
    for (auto& b : impl_->bodies) {
        const btTransform& pose = b.body->getWorldTransform();
        // Columns 2 and 1 of the basis are the body's z and y axes in world space.
        const btVector3 forward = pose.getBasis().getColumn(2);
        const btVector3 up = pose.getBasis().getColumn(1);
        for (const float side : {1.0f, -1.0f}) {
            const btVector3 from = pose.getOrigin() + forward * (side * b.halfLength);
            // Reaches one unit past half length plus radius: 1 and 0.5 give a ray of 2.5.
            const btVector3 to = from - up * (b.halfLength + b.radius + 1.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            ray.m_collisionFilterGroup = kAllGroups;
            ray.m_collisionFilterMask = impl_->staticGroups;
            impl_->world.rayTest(from, to, ray);
            hits += ray.hasHit() ? 1 : 0;
        }
    }
    // Zero substeps makes Bullet advance once by exactly `dt`, with no time carried over between
    // calls.
    impl_->world.stepSimulation(dt, 0, dt);
    return hits;
}

int BareBulletWorld::Query(const std::vector<engine::PhysicsQueryRecord>& queries) {
    using Kind = engine::PhysicsQueryRecord::Kind;
    int hits = 0;
    for (const engine::PhysicsQueryRecord& q : queries) {
        const btCollisionObject* ignored = impl_->BodyOf(q.ignoreBody);
        // Caps very long or infinite distances so that the end point stays finite.
        const float length = std::min(q.maxDistance, 100000.0f);
        const btVector3 from = ToBullet(q.origin);
        const btVector3 to = ToBullet(q.origin + q.direction.normalized() * length);
        // Both kinds ask for the closest hit, so a RayAll query also adds at most one.
        if (q.kind == Kind::Ray || q.kind == Kind::RayAll) {
            RayIgnoring ray(from, to, ignored);
            ray.m_collisionFilterGroup = kAllGroups;
            ray.m_collisionFilterMask = q.layerMask;
            impl_->world.rayTest(from, to, ray);
            hits += ray.hasHit() ? 1 : 0;
        } else if (q.kind == Kind::Sphere) {
            btSphereShape sphere(q.radius);
            SweepIgnoring sweep(from, to, ignored);
            sweep.m_collisionFilterGroup = kAllGroups;
            sweep.m_collisionFilterMask = q.layerMask;
            impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                         btTransform(btQuaternion::getIdentity(), to), sweep, 0);
            hits += sweep.hasHit() ? 1 : 0;
        } else {
            // Every other kind becomes an overlap test at the origin of the query. The minimum
            // radius keeps the sphere from shrinking to a point.
            btSphereShape sphere(std::max(q.radius, 1e-4f));
            btCollisionObject probe;
            probe.setCollisionShape(&sphere);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
            Touching touching;
            touching.m_collisionFilterGroup = kAllGroups;
            touching.m_collisionFilterMask = q.layerMask;
            // The probe is never added to the world, so it can live on the stack.
            impl_->world.contactTest(&probe, touching);
            hits += touching.found;
        }
    }
    return hits;
}

void BareBulletWorld::Simulate(float dt) {
    impl_->world.stepSimulation(dt, 0, dt);
}

int BareBulletWorld::triangleCount() const {
    return impl_->triangles;
}

int BareBulletWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

}  // namespace bench
