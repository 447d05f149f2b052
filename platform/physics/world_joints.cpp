// Joints between bodies: one Bullet cone-twist constraint per enabled CharacterJoint whose
// two bodies are in the world.

#include "platform/math/mathf.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// The joint's frame in the world: x along the twist axis, y along the swing axis.
btTransform JointFrame(const CharacterJoint& joint) {
    const Transform& t = joint.transform();
    const Vector3 x = Vector3::Normalize(t.TransformDirection(joint.twistAxis));
    Vector3 y = t.TransformDirection(joint.swingAxis);
    // Takes out the part of the swing axis that lies along x, so the two are at right angles:
    // twist (1, 0, 0) with swing (1, 1, 0) leaves (0, 1, 0).
    y = Vector3::Normalize(y - x * Vector3::Dot(y, x));
    // Parallel axes leave no usable y, so one is made from forward, or from up when x itself lies
    // along forward.
    if (y.sqrMagnitude() < 0.5f) y = Vector3::Normalize(Vector3::Cross(x, Vector3::forward()));
    if (y.sqrMagnitude() < 0.5f) y = Vector3::Normalize(Vector3::Cross(x, Vector3::up()));
    const Vector3 z = Vector3::Cross(x, y);
    // The constructor takes rows, so the three axes stand as columns.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBullet(t.TransformPoint(joint.anchor)));
}
}  // namespace

// Joints whose bodies are not both present are passed over but stay listed, so a later call can
// connect them.
void PhysicsWorldImpl::ConnectJoints() {
    for (CharacterJoint* joint : joints) {
        if (jointConstraints.count(joint)) continue;
        const Rigidbody* own = joint->GetComponent<Rigidbody>();
        const Rigidbody* other = joint->connectedBody.get();
        if (!own || !other || own == other || !own->entry_ || !other->entry_) continue;
        btRigidBody& a = *own->entry_->body;
        btRigidBody& b = *other->entry_->body;
        const btTransform world = JointFrame(*joint);
        // Both local frames come from the same world frame, so the limits are measured from the
        // pose the bodies have now.
        auto constraint = std::make_unique<btConeTwistConstraint>(
            a, b, a.getWorldTransform().inverse() * world, b.getWorldTransform().inverse() * world);
        constraint->setLimit(joint->swing1Limit * Mathf::Deg2Rad,
                             joint->swing2Limit * Mathf::Deg2Rad,
                             joint->twistLimit * Mathf::Deg2Rad, 0.9f, 0.3f, 1.0f);
        // The true turns off collisions between the two joined bodies. The world gets a bare
        // pointer; the map below owns the constraint.
        this->world->addConstraint(constraint.get(), true);
        jointConstraints[joint] = std::move(constraint);
    }
}

void PhysicsWorldImpl::DisconnectJoint(const CharacterJoint& joint) {
    auto found = jointConstraints.find(&joint);
    if (found == jointConstraints.end()) return;
    // Must come before the erase, which destroys the constraint the world still points to.
    world->removeConstraint(found->second.get());
    jointConstraints.erase(found);
}

void PhysicsWorldImpl::DisconnectJointsOf(const BodyEntry& entry) {
    for (auto it = jointConstraints.begin(); it != jointConstraints.end();) {
        btTypedConstraint& c = *it->second;
        // The entry's body may be on either side of a joint, and several joints may hold it.
        if (&c.getRigidBodyA() == entry.body.get() || &c.getRigidBodyB() == entry.body.get()) {
            world->removeConstraint(&c);
            it = jointConstraints.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::Add(CharacterJoint& joint) {
    if (joint.world_ == this) return;
    // A joint belongs to one world at a time, so it leaves the old one first.
    if (joint.world_) joint.world_->Remove(joint);
    joint.world_ = this;
    impl_->joints.push_back(&joint);
    // No constraint is made here; that is left to ConnectJoints.
    impl_->dirty = true;
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
    if (joint.world_ != this) return;
    impl_->DisconnectJoint(joint);
    std::erase(impl_->joints, &joint);
    joint.world_ = nullptr;
}

// False for a joint that was added but is not connected yet.
bool PhysicsWorld::IsConnected(const CharacterJoint& joint) const {
    return impl_->jointConstraints.count(&joint) > 0;
}

}  // namespace engine
