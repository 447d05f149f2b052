// One fixed step: poses in, forces, one Bullet step, poses out, contacts.

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// Exact on purpose: poses are compared with values read back earlier from the same transform, so
// any difference at all means that something changed.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// A quaternion and its negation are the same rotation but count as different here, which costs a
// needless update and nothing more.
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool Same(const Pose& a, const Pose& b) {
    return Same(a.position, b.position) && Same(a.rotation, b.rotation);
}

Matrix3 ToMatrix3(const btMatrix3x3& m) {
    return {FromBullet(m.getRow(0)), FromBullet(m.getRow(1)), FromBullet(m.getRow(2))};
}

Pose TransformPose(const Transform& t) {
    return {t.position(), t.rotation()};
}

// A mesh has no centre offset and gives zero.
Vector3 CenterOf(const ColliderEntry& entry) {
    return entry.primitive ? entry.primitive->center() : Vector3::zero();
}

// A transform that kept its pose version has not moved, nor has anything above it.
bool MayHaveMoved(const ColliderEntry& entry) {
    // The centre is compared separately because it belongs to the collider, and changing it leaves
    // the transform's version alone.
    return entry.transform->poseVersion() != entry.objectPoseVersion ||
           !Same(CenterOf(entry), entry.objectCenter);
}
}  // namespace

// Bullet keeps a body at its centre of mass, turned to its principal axes; this goes back to the
// game object's pose. With the centre at (0, 1, 0) and no rotation, a body at (0, 6, 0) means an
// object at (0, 5, 0).
Pose PhysicsWorldImpl::BodyObjectPose(const BodyEntry& entry) const {
    const Pose frame = FromBullet(entry.body->getWorldTransform());
    return Compose(frame, entry.frameToObject);
}

// The opposite way to BodyObjectPose: places the body so that its game object ends up at
// objectPose.
void PhysicsWorldImpl::TeleportBody(BodyEntry& entry, const Pose& objectPose, bool keepSweep) {
    btRigidBody& body = *entry.body;
    const btTransform frame = ToBullet(Compose(objectPose, {entry.centerOfMass, entry.principal}));
    body.setWorldTransform(frame);
    // Bullet works out a kinematic body's velocity from the gap between this transform and the
    // current one. Keeping the old value makes the move a sweep that pushes things; overwriting it
    // makes it a jump without velocity.
    if (!keepSweep) body.setInterpolationWorldTransform(frame);
    // The world inertia depends on the orientation, and IntegrateForces reads it before Bullet
    // would refresh it.
    body.updateInertiaTensor();
    if (body.isInWorld()) world->updateSingleAabb(&body);
    if (!body.isKinematicObject()) body.activate(true);
}

// The order matters: Sync gives every body its entry, which the later stages use unchecked; forces
// need the pushed poses; contacts are gathered from the finished step. Zero, negative and NaN
// times do nothing.
void PhysicsWorldImpl::Step(float dt) {
    if (!(dt > 0.0f)) return;
    Sync();
    PushPoses(dt);
    IntegrateForces(dt);
    // Zero substeps makes Bullet take one step of exactly dt instead of dividing time into its own
    // fixed steps.
    world->stepSimulation(dt, 0, dt);
    PullPoses();
    GatherContacts();
    DeliverContacts();
}

// Carries changes made to transforms since the last step into Bullet, and takes up pending move
// requests.
void PhysicsWorldImpl::PushPoses(float) {
    // A new scale or layer rebuilds or refilters what uses it; most steps have neither.
    const bool scalesMayHaveChanged = Transform::scaleChanges() != seenScaleChanges;
    const bool layersMayHaveChanged = GameObject::layerChanges() != seenLayerChanges;
    seenScaleChanges = Transform::scaleChanges();
    seenLayerChanges = GameObject::layerChanges();
    if (scalesMayHaveChanged || layersMayHaveChanged)
        for (Collider* collider : colliders) {
            ColliderEntry* entry = collider->entry_;
            if (!entry || !entry->shape) continue;
            const Transform& t = *entry->transform;
            if (scalesMayHaveChanged && t.poseVersion() != entry->scaleVersion) {
                // Read once clean, the pose moves its version on at its next change.
                static_cast<void>(t.position());
                entry->scaleVersion = t.poseVersion();
                // The version also changes on plain moves, so the scale itself is compared and the
                // shape is rebuilt just when it differs.
                if (!Same(t.lossyScale(), entry->builtScale)) {
                    entry->shapeDirty = true;
                    dirty = true;
                }
            }
            const int layer = collider->gameObject().layer() & 31;
            // This covers colliders with an object of their own; those merged into a body go by
            // the body's layer, handled below. Adding the object again makes Bullet pair it
            // afresh.
            if (entry->object && entry->owner.layer != layer) {
                entry->owner.layer = layer;
                Readd(*entry->object);
            }
        }
    // Rebuilds the shapes marked above before the child poses are compared; it returns at once if
    // nothing is dirty.
    Sync();

    for (Rigidbody* rb : bodies) {
        BodyEntry& entry = *rb->entry_;
        const Transform& t = rb->transform();
        if (const int layer = rb->gameObject().layer() & 31; entry.owner.layer != layer) {
            entry.owner.layer = layer;
            Readd(*entry.body);
        }
        const Pose now = TransformPose(t);
        // A pose other than the one physics last wrote was set from outside, so the body jumps
        // there.
        if (!Same(now, entry.written)) {
            TeleportBody(entry, now, false);
            entry.written = now;
        }
        entry.moveTarget.reset();
        if (rb->movePosition_ || rb->moveRotation_) {
            // Whichever half was not requested keeps its present value.
            const Pose target{rb->movePosition_.value_or(now.position),
                              rb->moveRotation_.value_or(now.rotation)};
            // A kinematic body sweeps to the target during the step, while a dynamic one is put
            // there at once.
            TeleportBody(entry, target, rb->isKinematic());
            entry.moveTarget = target;
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
        }
        // Colliders on child objects may have moved against the body.
        if (!entry.compound) continue;
        const Pose toObject = Inverse(now);
        const Pose& toBodyFrame = entry.frameToObject;
        for (ColliderEntry* child : entry.children) {
            // Colliders on the body's own object move with it and cannot shift against it.
            if (&child->collider->gameObject() == &rb->gameObject()) continue;
            const Pose relative = Compose(toObject, ShapeWorldPose(*child));
            if (Same(relative, child->childPose)) continue;
            // Kept relative to the game object for the next comparison, while the compound needs
            // it relative to the centre-of-mass frame.
            child->childPose = relative;
            entry.compound->updateChildTransform(child->childIndex,
                                                 ToBullet(Compose(toBodyFrame, relative)));
        }
    }

    for (ColliderEntry* entry : ownObjects) FollowTransform(*entry);
}

// Moves a collider's own object to where its transform is now, with two early exits: nothing
// changed, or the change left the pose the same.
void PhysicsWorldImpl::FollowTransform(ColliderEntry& entry) {
    if (!MayHaveMoved(entry)) return;
    const Pose pose = ShapeWorldPose(entry);
    // Taken after ShapeWorldPose has read the transform, so the next change gives a new version.
    entry.objectPoseVersion = entry.transform->poseVersion();
    entry.objectCenter = CenterOf(entry);
    if (Same(pose, entry.objectPose)) return;
    entry.objectPose = pose;
    entry.object->setWorldTransform(ToBullet(pose));
    // Needed because Bullet does not refresh the box of a resting static object by itself.
    world->updateSingleAabb(entry.object.get());
}

// Works out the new velocities itself, gravity and drag included, and hands Bullet the result.
// Pending forces are cleared on every path, so none carries over to the next step.
void PhysicsWorldImpl::IntegrateForces(float dt) {
    for (Rigidbody* rb : bodies) {
        BodyEntry& entry = *rb->entry_;
        btRigidBody& body = *entry.body;
        entry.velocityBeforeStep = Vector3::zero();
        if (rb->isKinematic()) {
            rb->pending_.Clear();
            continue;
        }
        // Comes before the activity test, or a force applied to a sleeping body would be thrown
        // away with the rest.
        if (!rb->pending_.empty()) body.activate(true);
        if (!body.isActive()) {
            rb->pending_.Clear();
            continue;
        }
        // Bullet's step, a teleport and a change of mass each leave the world inertia worked
        // out for the pose the body now has.
        MotionParameters parameters;
        parameters.mass = rb->mass();
        parameters.inverseInertiaWorld = ToMatrix3(body.getInvInertiaTensorWorld());
        parameters.gravity = rb->useGravity() ? gravity : Vector3::zero();
        parameters.drag = rb->drag();
        parameters.angularDrag = rb->angularDrag();
        parameters.maxAngularVelocity = rb->maxAngularVelocity();
        parameters.linearFactor = LinearFactor(rb->constraints());
        parameters.angularFactor = AngularFactor(rb->constraints());
        const BodyVelocity start{FromBullet(body.getLinearVelocity()),
                                 FromBullet(body.getAngularVelocity())};
        const BodyVelocity next = IntegrateVelocity(start, parameters, rb->pending_, dt);
        rb->pending_.Clear();
        body.setLinearVelocity(ToBullet(next.linear));
        body.setAngularVelocity(ToBullet(next.angular));
        entry.velocityBeforeStep = next.linear;
    }
}

// Copies the results back to the transforms. Sync sorted the bodies by depth, so a parent is
// written before its child, whose world pose then gets the last word.
void PhysicsWorldImpl::PullPoses() {
    for (Rigidbody* rb : bodies) {
        BodyEntry& entry = *rb->entry_;
        btRigidBody& body = *entry.body;
        Transform& t = rb->transform();
        if (rb->isKinematic()) {
            // Bullet derives this velocity from the sweep during the step, so it is not known in
            // IntegrateForces.
            entry.velocityBeforeStep = FromBullet(body.getLinearVelocity());
            if (entry.moveTarget) {
                t.SetPositionAndRotation(entry.moveTarget->position, entry.moveTarget->rotation);
                // Read back rather than copied from the target, since the transform may round it
                // and the exact comparison in PushPoses would then see a move.
                entry.written = TransformPose(t);
            }
            continue;
        }
        rb->sleeping_ = !body.isActive();
        // A sleeping body has not moved, unless a move request placed it this step.
        if (rb->sleeping_ && !entry.moveTarget) continue;
        // The solver can add spin beyond the limit that IntegrateForces applied, so it is limited
        // again, and locked axes are zeroed.
        const Vector3 spin =
            ClampAngularVelocity(FromBullet(body.getAngularVelocity()), rb->maxAngularVelocity());
        body.setAngularVelocity(ToBullet(Vector3::Scale(spin, AngularFactor(rb->constraints()))));
        const Pose pose = BodyObjectPose(entry);
        t.SetPositionAndRotation(pose.position, pose.rotation);
        entry.written = TransformPose(t);
    }
    // Triggers and meshes riding on bodies follow them.
    for (ColliderEntry* entry : ridingObjects) FollowTransform(*entry);
}

}  // namespace engine
