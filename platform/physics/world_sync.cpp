// Keeps the Bullet objects in step with the registered colliders and bodies.

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/mesh_shape.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// Bullet rounds box edges by the margin; small boxes get a smaller one.
constexpr btScalar kBoxMargin = 0.04f;
// Keeps a sphere or capsule with zero radius from becoming a degenerate shape.
constexpr float kMinimumRadius = 1e-4f;

// Exact, because a direct shape has no transform of its own in which a small offset could be kept.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

// Counts the ancestors: a root gives 0, its grandchild 2.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

// Makes the Bullet shape for scaled dimensions. A mesh gives null here, as BuildShape makes those
// itself.
std::unique_ptr<btCollisionShape> PrimitiveShape(const WorldShape& dims) {
    switch (dims.kind) {
        case ColliderShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(dims.halfExtents));
            const float smallest =
                std::min({dims.halfExtents.x, dims.halfExtents.y, dims.halfExtents.z});
            // A quarter of the smallest half extent, up to the usual margin. A half extent of 0.5
            // would allow 0.125 and gets 0.04, while 0.05 gets 0.0125.
            box->setMargin(std::min(kBoxMargin, smallest * 0.25f));
            return box;
        }
        case ColliderShapeKind::Capsule:
            // A capsule without a straight section is a sphere and falls through to that case.
            if (dims.halfHeight > 0.0f) {
                const btScalar r = std::max(dims.radius, kMinimumRadius);
                // Bullet wants the full length of the straight section between the caps, without
                // the radius.
                const btScalar h = dims.halfHeight * 2.0f;
                if (dims.direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
                if (dims.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
                return std::make_unique<btCapsuleShape>(r, h);
            }
            [[fallthrough]];
        case ColliderShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(dims.radius, kMinimumRadius));
        case ColliderShapeKind::Mesh:
            break;
    }
    return nullptr;
}
}  // namespace

// A primitive's centre is scaled and then turned with the transform. At (5, 0, 0) with scale 2 and
// no rotation, a centre of (0, 1, 0) puts the shape at (5, 2, 0).
Pose PhysicsWorldImpl::ShapeWorldPose(const ColliderEntry& entry) const {
    const Transform& t = *entry.transform;
    const Pose pose{t.position(), t.rotation()};
    if (const PrimitiveCollider* primitive = entry.primitive)
        return {pose.position + pose.rotation * Vector3::Scale(primitive->center(), t.lossyScale()),
                pose.rotation};
    return pose;
}

// Walks up from the collider's own object to the nearest body registered in this world. A body of
// another world, or one without an entry, is passed over and the search goes on above it.
BodyEntry* PhysicsWorldImpl::FindBodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && body->world_ == &owner && body->entry_) return body->entry_;
    }
    return nullptr;
}

// Builds the shape from the collider's present settings. A null shape afterwards means there is
// nothing to collide with, and Sync then leaves the collider unplaced. Detach the entry first,
// since its old shape is destroyed here.
void PhysicsWorldImpl::BuildShape(ColliderEntry& entry) {
    // The mesh shape points into the array and the array into the vectors, so they are released in
    // that order.
    entry.shape.reset();
    entry.meshArray.reset();
    entry.meshVertices.clear();
    entry.meshIndices.clear();
    entry.meshPartStarts.clear();
    // Cleared before anything can fail, so a bad mesh is reported once and not again at every
    // Sync.
    entry.shapeDirty = false;
    const Collider& collider = *entry.collider;
    const Vector3 scale = collider.transform().lossyScale();
    entry.builtScale = scale;
    if (const auto* primitive = dynamic_cast<const PrimitiveCollider*>(&collider)) {
        entry.isMesh = false;
        // The dims get scale but no place; position and rotation come from ShapeWorldPose when
        // they are needed.
        entry.dims = PlaceShape(primitive->shape(), Vector3::zero(), Quaternion::identity(), scale);
        entry.shape = PrimitiveShape(entry.dims);
    } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
        entry.isMesh = true;
        entry.dims = WorldShape{};
        entry.dims.kind = ColliderShapeKind::Mesh;
        const auto& mesh = meshCollider->sharedMesh();
        if (!mesh || mesh->triangles.empty()) return;
        if (const std::string problem = mesh->Validate(); !problem.empty()) {
            Log::Error("MeshCollider \"" + collider.gameObject().name() + "\" ignored: " + problem);
            return;
        }
        for (const Vector3& v : mesh->vertices) {
            // The scale goes into the vertices themselves, which is why a change of scale needs a
            // rebuild.
            const Vector3 s = Vector3::Scale(v, scale);
            entry.meshVertices.insert(entry.meshVertices.end(), {s.x, s.y, s.z});
        }
        entry.meshIndices = mesh->triangles;
        // A mirroring scale turns the faces inside out; keep them facing the same way.
        if (scale.x * scale.y * scale.z < 0.0f)
            for (size_t i = 0; i + 2 < entry.meshIndices.size(); i += 3)
                std::swap(entry.meshIndices[i + 1], entry.meshIndices[i + 2]);
        // Bullet's tree numbers the triangles of one part in 21 bits and beyond that reads
        // another part's data: a big mesh is handed over in parts of at most that many.
        const int triangles = mesh->triangleCount();
        if (triangles > kMostMeshParts * kTrianglesPerMeshPart) {
            Log::Error("MeshCollider \"" + collider.gameObject().name() + "\" ignored: " +
                       std::to_string(triangles) + " triangles, more than a mesh can hold");
            entry.meshIndices.clear();
            entry.meshVertices.clear();
            return;
        }
        entry.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        entry.meshPartStarts.clear();
        for (int first = 0; first < triangles; first += kTrianglesPerMeshPart) {
            btIndexedMesh part;
            // The last part takes what remains.
            part.m_numTriangles = std::min(kTrianglesPerMeshPart, triangles - first);
            // The parts point into the entry's own vectors without copying, so those must not be
            // resized while the shape exists.
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(
                entry.meshIndices.data() + static_cast<size_t>(first) * 3);
            part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
            // Every part sees all the vertices, so the indices need no renumbering.
            part.m_numVertices = static_cast<int>(mesh->vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(entry.meshVertices.data());
            part.m_vertexStride = 3 * static_cast<int>(sizeof(btScalar));
            entry.meshArray->addIndexedMesh(part, PHY_INTEGER);
            // Records where each part begins, so a triangle number within a part can be turned
            // back into one for the whole mesh.
            entry.meshPartStarts.push_back(first);
        }
        entry.shape = std::make_unique<MeshShape>(entry.meshArray.get());
    }
    // Lets Resolve get from a leaf shape straight to its collider.
    if (entry.shape) entry.shape->setUserPointer(&entry);
}

// Takes an object out of the world and puts it back, so that Bullet forgets its old pairs and
// reads its flags anew.
void PhysicsWorldImpl::Readd(btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;  // not in the world
    // Rigid bodies need their own calls, because the world keeps them in a separate list as well.
    if (auto* body = btRigidBody::upcast(&object)) {
        world->removeRigidBody(body);
        // Group 1 with mask -1 lets Bullet's own bits pass every pair.
        world->addRigidBody(body, 1, -1);
    } else {
        world->removeCollisionObject(&object);
        world->addCollisionObject(&object, 1, -1);
    }
}

// Gives a collider its own collision object, used for static colliders, triggers and meshes.
// Attach sets entry.body first, because flags, activation and kind depend on it.
void PhysicsWorldImpl::MakeOwnObject(ColliderEntry& entry) {
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |=
        entry.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    entry.object->setCollisionFlags(flags);
    // A static object rests: the world leaves its box alone until FollowTransform moves it.
    entry.object->setActivationState(entry.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    entry.owner = WorldObject{};
    entry.owner.body = entry.body;
    entry.owner.collider = &entry;
    entry.owner.trigger = entry.trigger;
    entry.owner.layer = entry.collider->gameObject().layer() & 31;
    // A mesh on a body counts as kinematic even if the body is dynamic; a trigger takes the body's
    // kind.
    entry.owner.kind = !entry.body    ? MotionKind::Static
                       : entry.isMesh ? MotionKind::Kinematic
                                      : entry.body->owner.kind;
    // Points into the entry itself, which therefore has to stay at one address; colliderEntries
    // holds it through a unique_ptr.
    entry.object->setUserPointer(&entry.owner);
    // Starting values for FollowTransform, which from here on moves the object when they no longer
    // match.
    entry.objectPose = ShapeWorldPose(entry);
    entry.objectPoseVersion = entry.transform->poseVersion();
    entry.objectCenter = entry.primitive ? entry.primitive->center() : Vector3::zero();
    entry.object->setWorldTransform(ToBullet(entry.objectPose));
    world->addCollisionObject(entry.object.get(), 1, -1);
}

// Undoes either form of Attach and does no harm to an entry that is not placed.
void PhysicsWorldImpl::Detach(ColliderEntry& entry) {
    if (entry.object) {
        world->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    if (entry.compoundMember && entry.body) {
        // The body is using this very shape, which may be destroyed next, so it gets the empty one
        // in the meantime.
        if (entry.body->directShape) {
            entry.body->body->setCollisionShape(&emptyShape);
            entry.body->directShape = false;
        }
        if (entry.body->compound) entry.body->compound->removeChildShape(entry.shape.get());
        // Removing a child can renumber the others; the rebuild gives out the indices again.
        entry.body->compoundDirty = true;
    }
    entry.compoundMember = false;
    entry.childIndex = -1;
    entry.body = nullptr;
}

// Solid primitives on a body join its compound and add to its mass; everything else gets its own
// object.
void PhysicsWorldImpl::Attach(ColliderEntry& entry, BodyEntry* body) {
    entry.body = body;
    if (body && !entry.trigger && !entry.isMesh) {
        entry.compoundMember = true;
        // Just marked here, so that several colliders joining one body cost a single rebuild.
        body->compoundDirty = true;
        return;
    }
    if (body && entry.isMesh && !body->rigidbody->isKinematic())
        Log::Warning("MeshCollider \"" + entry.collider->gameObject().name() +
                     "\" on a dynamic body follows it without mass");
    MakeOwnObject(entry);
}

// Carries mass, mode and constraints over to Bullet. If the mode changes, the body and the objects
// riding on it are added again.
void PhysicsWorldImpl::ApplyBodyProperties(BodyEntry& entry) {
    const Rigidbody& rb = *entry.rigidbody;
    btRigidBody& body = *entry.body;
    const bool kinematic = rb.isKinematic();
    // Read from Bullet's flags before they are overwritten below; the comparison further down
    // depends on it.
    const bool wasKinematic = body.isKinematicObject();
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The inertia is stored for a mass of one: 0.4 per unit with a mass of 5 gives 2.
        body.setMassProps(rb.mass(), ToBullet(entry.inertiaPerMass * rb.mass()));
        if (wasKinematic) {
            // Leaving kinematic mode starts at rest.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            // Removes what is left of a kinematic sweep.
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.forceActivationState(ACTIVE_TAG);
        }
    }
    // After the mass: a zero mass marks the body static, which a kinematic one is not.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.setLinearFactor(ToBullet(LinearFactor(rb.constraints())));
    body.setAngularFactor(ToBullet(AngularFactor(rb.constraints())));
    body.updateInertiaTensor();
    entry.owner.kind = kinematic ? MotionKind::Kinematic : MotionKind::Dynamic;
    // Objects are filed in the world by their flags, so going on is needed just when the mode
    // changed.
    if (kinematic == wasKinematic) return;
    Readd(body);
    for (Collider* collider : colliders) {
        ColliderEntry* follower = collider->entry_;
        if (!follower || follower->body != &entry || !follower->object) continue;
        // Meshes stay kinematic, as MakeOwnObject set them.
        if (!follower->isMesh) follower->owner.kind = entry.owner.kind;
        Readd(*follower->object);
    }
}

// Recomputes a body's centre of mass, inertia and compound from its solid colliders and places it
// accordingly. This is also the step that first puts a new body into the world.
void PhysicsWorldImpl::RebuildCompound(BodyEntry& entry) {
    entry.compoundDirty = false;
    const Transform& t = entry.rigidbody->transform();
    const Pose objectPose{t.position(), t.rotation()};
    const Pose toObject = Inverse(objectPose);

    std::vector<ColliderEntry*> members;
    std::vector<Pose> poses;
    std::vector<btScalar> volumes;
    btScalar totalVolume = 0;
    for (Collider* collider : colliders) {
        ColliderEntry* member = collider->entry_;
        if (!member || member->body != &entry || !member->compoundMember) continue;
        members.push_back(member);
        poses.push_back(Compose(toObject, ShapeWorldPose(*member)));
        // Volume serves as weight, so all colliders of a body have the same density.
        volumes.push_back(ShapeVolume(member->dims));
        totalVolume += volumes.back();
    }

    // These defaults hold for a body without solid volume: centre at the object's origin and unit
    // inertia.
    entry.computedCenter = Vector3::zero();
    entry.principal = Quaternion::identity();
    entry.inertiaPerMass = Vector3::one();
    if (!members.empty() && totalVolume > 0) {
        // A throwaway compound in the object's space, used just to ask Bullet for the centre, axes
        // and inertia.
        btCompoundShape unit(false, static_cast<int>(members.size()));
        for (size_t i = 0; i < members.size(); ++i) {
            unit.addChildShape(ToBullet(poses[i]), members[i]->shape.get());
            // The weights add up to 1, so the inertia comes out per unit of mass. Volumes of 6 and
            // 2 become 0.75 and 0.25.
            volumes[i] /= totalVolume;
        }
        btTransform principal;
        btVector3 inertia;
        unit.calculatePrincipalAxisTransform(volumes.data(), principal, inertia);
        entry.computedCenter = FromBullet(principal.getOrigin());
        entry.principal = FromBullet(principal.getRotation());
        entry.inertiaPerMass = FromBullet(inertia);
    }
    const std::optional<Vector3>& custom = entry.rigidbody->customCenterOfMass_;
    // A custom centre replaces the position alone; axes and inertia remain those worked out from
    // the volumes.
    entry.centerOfMass = custom ? *custom : entry.computedCenter;
    entry.frameToObject = Inverse({entry.centerOfMass, entry.principal});
    const Pose& toBodyFrame = entry.frameToObject;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(members.size()));
    for (size_t i = 0; i < members.size(); ++i) {
        // The children are stored relative to the centre-of-mass frame, as Bullet puts a body's
        // origin there.
        compound->addChildShape(ToBullet(Compose(toBodyFrame, poses[i])), members[i]->shape.get());
        members[i]->childIndex = static_cast<int>(i);
        members[i]->childPose = poses[i];
    }
    entry.children = std::move(members);
    // A single collider that sits exactly on the body frame needs no compound around it, which
    // spares Bullet a layer.
    entry.directShape = entry.children.size() == 1 &&
                        &entry.children[0]->collider->gameObject() == &t.gameObject() &&
                        IsIdentity(compound->getChildTransform(0));

    btRigidBody& body = *entry.body;
    const bool inWorld = body.isInWorld();
    // Taken out while its shape, mass and pose change, so the world does not see it half updated.
    if (inWorld) world->removeRigidBody(&body);
    btCollisionShape* shape = &emptyShape;
    if (entry.directShape)
        shape = entry.children[0]->shape.get();
    else if (!entry.children.empty())
        shape = compound.get();
    body.setCollisionShape(shape);
    // The old compound is freed here, after the body has been given its new shape.
    entry.compound = std::move(compound);
    // The body is out of the world now, so the Readd inside leaves it alone and the call at the
    // end adds it.
    ApplyBodyProperties(entry);
    const btTransform frame = ToBullet(Compose(objectPose, {entry.centerOfMass, entry.principal}));
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    body.updateInertiaTensor();
    // Marks this pose as already known, so PushPoses does not take it for an outside move.
    entry.written = objectPose;
    world->addRigidBody(&body, 1, -1);
}

// Brings Bullet up to date in a fixed order: bodies get entries, colliders find their bodies,
// changed compounds are rebuilt, then joints are connected to the finished bodies. Costs nothing
// while nothing is dirty.
void PhysicsWorldImpl::Sync() {
    if (!dirty) return;
    dirty = false;

    for (Rigidbody* rb : bodies) {
        if (rb->entry_) continue;
        auto entry = std::make_unique<BodyEntry>();
        entry->rigidbody = rb;
        entry->id = rb->GetInstanceID();
        entry->owner.body = entry.get();
        entry->compound = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, &emptyShape);
        entry->body = std::make_unique<btRigidBody>(info);
        entry->body->setUserPointer(&entry->owner);
        entry->body->setFlags(0);  // no gyroscopic terms, no world gravity
        entry->body->setSleepingThresholds(0.1f, 0.1f);
        // The component holds the velocity while there is no Bullet body, and DestroyBodyEntry
        // puts it back there.
        entry->body->setLinearVelocity(ToBullet(rb->velocity_));
        entry->body->setAngularVelocity(ToBullet(rb->angularVelocity_));
        entry->owner.layer = rb->gameObject().layer() & 31;
        entry->owner.kind = rb->isKinematic() ? MotionKind::Kinematic : MotionKind::Dynamic;
        entry->frameToObject = Inverse({entry->centerOfMass, entry->principal});
        rb->entry_ = entry.get();
        bodyEntries[rb] = std::move(entry);
    }
    for (Rigidbody* rb : bodies) rb->entry_->depth = DepthOf(rb->transform());
    // Parents come before their children, which PullPoses relies on; bodies of equal depth keep
    // their order.
    std::stable_sort(bodies.begin(), bodies.end(), [](const Rigidbody* a, const Rigidbody* b) {
        return a->entry_->depth < b->entry_->depth;
    });

    for (Collider* collider : colliders) {
        ColliderEntry* entry = collider->entry_;
        if (!entry) {
            auto created = std::make_unique<ColliderEntry>();
            created->collider = collider;
            created->transform = &collider->transform();
            created->primitive = dynamic_cast<const PrimitiveCollider*>(collider);
            created->id = collider->GetInstanceID();
            entry = created.get();
            collider->entry_ = entry;
            colliderById[entry->id] = entry;
            colliderEntries[collider] = std::move(created);
        }
        // Detach has to come before BuildShape, which destroys the shape the world or a compound
        // may still be using.
        if (entry->shapeDirty || entry->trigger != collider->isTrigger()) {
            Detach(*entry);
            entry->trigger = collider->isTrigger();
            BuildShape(*entry);
        }
        BodyEntry* body = entry->shape ? FindBodyFor(*collider) : nullptr;
        const bool placed = entry->compoundMember || entry->object;
        // Already placed with the right body; the rest handles new colliders and those whose
        // nearest body changed.
        if (placed && entry->body == body) continue;
        Detach(*entry);
        if (entry->shape) Attach(*entry, body);
    }

    for (Rigidbody* rb : bodies)
        if (rb->entry_->compoundDirty) RebuildCompound(*rb->entry_);
    ConnectJoints();
    // Rebuilt from scratch, because objects may have come and gone above. Riding objects are those
    // on a body, and PullPoses moves them after it.
    ownObjects.clear();
    ridingObjects.clear();
    for (Collider* collider : colliders)
        if (collider->entry_ && collider->entry_->object) {
            ownObjects.push_back(collider->entry_);
            if (collider->entry_->body) ridingObjects.push_back(collider->entry_);
        }
}

// Removes all traces of a collider from the world; does nothing if it has no entry yet.
void PhysicsWorldImpl::DestroyColliderEntry(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    Detach(*entry);
    tracker.Forget(entry->id);
    ++colliderRemovals;
    // Contacts are blanked in place rather than erased, so the lists keep their length and no
    // stale pointer remains.
    for (auto* list : {&contacts, &previousContacts})
        for (PairContact& contact : *list)
            if (contact.a == entry || contact.b == entry) contact = PairContact{};
    colliderById.erase(entry->id);
    collider.entry_ = nullptr;
    // Comes last, as it frees the entry used above.
    colliderEntries.erase(&collider);
}

// Takes a body out of the world but leaves its colliders registered, to be attached anew by a
// later Sync.
void PhysicsWorldImpl::DestroyBodyEntry(Rigidbody& rb) {
    BodyEntry* entry = rb.entry_;
    if (!entry) return;
    // Saved so that the body goes on at the same speed if it gets an entry again.
    rb.velocity_ = FromBullet(entry->body->getLinearVelocity());
    rb.angularVelocity_ = FromBullet(entry->body->getAngularVelocity());
    // Joints are released while the Bullet body they refer to still exists.
    DisconnectJointsOf(*entry);
    if (entry->body->isInWorld()) world->removeRigidBody(entry->body.get());
    for (Collider* collider : colliders) {
        ColliderEntry* member = collider->entry_;
        if (!member || member->body != entry) continue;
        // The object was made for riding on this body, so it goes too; the collider's shape is
        // kept for its next placement.
        if (member->object) {
            world->removeCollisionObject(member->object.get());
            member->object.reset();
        }
        member->compoundMember = false;
        member->childIndex = -1;
        member->body = nullptr;
    }
    rb.entry_ = nullptr;
    bodyEntries.erase(&rb);
}

}  // namespace engine
