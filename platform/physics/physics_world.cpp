/*
 * Keeps track of the bodies and colliders in a physics world and hands settings and steps to
 * PhysicsWorldImpl, which owns the Bullet objects. Components come and go through Add and Remove,
 * which update the lists and mark the world dirty. Worlds stack on `current`: a new one takes
 * over, and destroying it brings back the one before. Bullet calls back into the pair filter and
 * the material function here, which find their data through the user pointers on Bullet's objects.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* current = nullptr;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Pairs that may touch: not the same body, layers not ignored, and something that moves
// (a dynamic body for a collision, any body for a trigger).
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorldImpl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* a = static_cast<const WorldObject*>(o0->getUserPointer());
        const auto* b = static_cast<const WorldObject*>(o1->getUserPointer());
        if (!a || !b) return true;
        if (a->body && a->body == b->body) return false;
        // One row is enough to look at, since IgnoreLayerCollision writes both. With layers 8 and
        // 9 ignored, row 8 has bit 9 set and row 9 has bit 8.
        if (impl_.ignoredLayers[static_cast<size_t>(a->layer)] & (1u << b->layer)) return false;
        // So a kinematic body on static ground makes no collision pair, while a trigger on a
        // kinematic body does pair with static colliders.
        if (!a->trigger && !b->trigger)
            return a->kind == MotionKind::Dynamic || b->kind == MotionKind::Dynamic;
        return a->kind != MotionKind::Static || b->kind != MotionKind::Static;
    }

private:
    const PhysicsWorldImpl& impl_;
};

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* wrap) {
    static const PhysicMaterial fallback;
    // A body can carry several colliders, so the touched shape is asked first. If it names no
    // entry, the object's own collider is used, and failing that the default material.
    if (const auto* leaf =
            static_cast<const ColliderEntry*>(wrap->getCollisionShape()->getUserPointer()))
        return leaf->collider->material();
    const auto* owner =
        static_cast<const WorldObject*>(wrap->getCollisionObject()->getUserPointer());
    if (owner && owner->collider) return owner->collider->collider->material();
    return fallback;
}

bool IsTrigger(const btCollisionObject& object) {
    const auto* owner = static_cast<const WorldObject*>(object.getUserPointer());
    return owner && owner->trigger;
}

// Bullet asks this for every new contact point of objects flagged for it.
bool CombineContactMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int, const btCollisionObjectWrapper* wrap1, int, int) {
    const CombinedMaterial combined = CombineMaterials(MaterialOf(wrap0), MaterialOf(wrap1));
    // These replace the friction and restitution that Bullet has already put in the point.
    point.m_combinedFriction = combined.friction;
    point.m_combinedRestitution = combined.bounciness;
    return true;
}
}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& world) : owner(world) {
    // The Bullet world keeps plain pointers to these parts, so they are made before it and must
    // outlive it.
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<QueryBroadphase>(IsTrigger);
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    this->world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                            solver.get(), configuration.get());
    // We add gravity and drag ourselves, before the solver.
    this->world->setGravity(btVector3(0, 0, 0));
    // Still objects keep their boxes; whatever moves one updates its box itself.
    this->world->setForceUpdateAllAabbs(false);
    filter = std::make_unique<PairFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    // The hook is one global for the whole process, shared by all worlds. The function keeps no
    // world of its own, so each world can set it again.
    gContactAddedCallback = CombineContactMaterials;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Constraints go first because they refer to the bodies they join.
    for (auto& [joint, constraint] : jointConstraints) world->removeConstraint(constraint.get());
    for (auto& [collider, entry] : colliderEntries)
        if (entry->object) world->removeCollisionObject(entry->object.get());
    for (auto& [rigidbody, entry] : bodyEntries)
        if (entry->body) world->removeRigidBody(entry->body.get());
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>(*this)) {
    previous_ = current;
    current = this;
    // Without a runtime there are no components to gather, and the world starts empty.
    if (!Runtime::HasCurrent()) return;
    const Runtime& runtime = Runtime::Current();
    for (Rigidbody* body : runtime.FindObjectsOfType<Rigidbody>())
        if (body->isActiveAndEnabled()) Add(*body);
    for (Collider* collider : runtime.FindObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) Add(*collider);
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : PhysicsWorld() {
    runtime_ = &runtime;
    runtime.AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    if (runtime_) runtime_->RemoveSystem(this);
    // Bodies keep their motion for a later world.
    for (Rigidbody* body : impl_->bodies) {
        // The velocities must be read before impl_ is reset below, since the Bullet bodies go with
        // it.
        if (body->entry_ && body->entry_->body) {
            body->velocity_ = FromBullet(body->entry_->body->getLinearVelocity());
            body->angularVelocity_ = FromBullet(body->entry_->body->getAngularVelocity());
        }
        // Cleared so that a component outliving this world does not reach into it.
        body->entry_ = nullptr;
        body->world_ = nullptr;
    }
    for (Collider* collider : impl_->colliders) {
        collider->entry_ = nullptr;
        collider->world_ = nullptr;
    }
    for (CharacterJoint* joint : impl_->joints) joint->world_ = nullptr;
    impl_.reset();
    // Destroying a world that is not the current one leaves `current` alone.
    if (current == this) current = previous_;
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    impl_->Step(fixedDeltaTime);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Only the stored value changes; Bullet's own gravity stays zero.
    impl_->gravity = gravity;
}
bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hitTriggers) {
    impl_->queriesHitTriggers = hitTriggers;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layer numbers must be in 0..31, got " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    // An unchanged setting stops here, which saves taking every object out and adding it again.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    auto& rows = impl_->ignoredLayers;
    const auto a = static_cast<size_t>(layer1);
    const auto b = static_cast<size_t>(layer2);
    if (ignore) {
        // Both rows are kept in step, so the order of the two layers does not matter; for equal
        // layers both lines set the same bit.
        rows[a] |= 1u << layer2;
        rows[b] |= 1u << layer1;
    } else {
        rows[a] &= ~(1u << layer2);
        rows[b] &= ~(1u << layer1);
    }
    // Pairs already found were filtered with the old matrix.
    for (auto& [collider, entry] : impl_->colliderEntries)
        if (entry->object) impl_->Readd(*entry->object);
    for (auto& [rigidbody, entry] : impl_->bodyEntries)
        if (entry->body) impl_->Readd(*entry->body);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // An out-of-range layer counts as not ignored, and never reaches the array index or the shift.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (impl_->ignoredLayers[static_cast<size_t>(layer1)] & (1u << layer2)) != 0;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ == this) return;
    // A collider is in one world at a time, so the old world drops its entry first. No new entry
    // is made here; the collider is only listed and the world marked dirty.
    if (collider.world_) collider.world_->Remove(collider);
    collider.world_ = this;
    impl_->colliders.push_back(&collider);
    impl_->dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    // A collider already removed has a null world_, so removing it twice does nothing.
    if (collider.world_ != this) return;
    impl_->DestroyColliderEntry(collider);
    std::erase(impl_->colliders, &collider);
    collider.world_ = nullptr;
    impl_->dirty = true;
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.world_ != this) return;
    // A collider that has no entry yet has no built shape to mark stale.
    if (collider.entry_) collider.entry_->shapeDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_ == this) return;
    if (body.world_) body.world_->Remove(body);
    body.world_ = this;
    impl_->bodies.push_back(&body);
    impl_->dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    // The entry is destroyed while the body is still listed and linked to this world.
    impl_->DestroyBodyEntry(body);
    std::erase(impl_->bodies, &body);
    body.world_ = nullptr;
    impl_->dirty = true;
}

void PhysicsWorld::PropertiesChanged(Rigidbody& body) {
    // Applied at once, unlike shape changes, which only set flags. A body without an entry is
    // skipped.
    if (body.world_ == this && body.entry_) impl_->ApplyBodyProperties(*body.entry_);
}

void PhysicsWorld::ShapeChanged(Rigidbody& body) {
    if (body.world_ != this) return;
    // This flag is for the body's joined shape; a change to a single collider sets shapeDirty on
    // that collider's entry instead.
    if (body.entry_) body.entry_->compoundDirty = true;
    impl_->dirty = true;
}

}  // namespace engine
