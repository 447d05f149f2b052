#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A ball joint with limits between the body on this object and `connectedBody`, as a
// ragdoll's shoulder, hip or knee: the two may turn about the anchor by up to `twistLimit`
// degrees about the twist axis and swing it by up to `swing1Limit` (about the swing axis)
// and `swing2Limit` (about the third axis). Bodies joined do not collide with each other.
// Set the fields before the joint is enabled; they are read when it joins the world.
class CharacterJoint final : public Component {
public:
    ~CharacterJoint() override;

    WeakRef<Rigidbody> connectedBody;
    Vector3 anchor;                     // in this object's space
    Vector3 twistAxis = Vector3::up();  // in this object's space
    Vector3 swingAxis = Vector3::right();
    float twistLimit = 20.0f;
    float swing1Limit = 30.0f;
    float swing2Limit = 30.0f;

    // True once the joint holds the two bodies in the world.
    bool connected() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
