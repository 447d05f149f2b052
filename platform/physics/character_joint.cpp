/*
 * Adds the joint to the current physics world on enable and removes it on disable or destruction;
 * without a world these calls do nothing.
 */
#include "platform/physics/character_joint.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {

CharacterJoint::~CharacterJoint() {
    if (world_) world_->Remove(*this);
}

bool CharacterJoint::connected() const {
    return world_ && world_->IsConnected(*this);
}

void CharacterJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void CharacterJoint::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
