#pragma once

#include <vector>

#include "platform/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the receiving side: the normal points from the other
// collider towards this one; separation is negative while the two overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as delivered to OnCollisionEnter/Stay/Exit, describing the other side. The
// pointers are valid during the call only.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // its body, or null when static
    GameObject* gameObject = nullptr;    // the body's object, else the collider's
    Transform* transform = nullptr;      // that object's transform
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3
        impulse;  // total impulse (push and friction) the solver applied to this side in the step
    Vector3 relativeVelocity;  // the other side's velocity minus this side's, before the step

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Index outside the contacts throws std::out_of_range.
    const ContactPoint& GetContact(int index) const {
        return contacts.at(static_cast<size_t>(index));
    }
};

}  // namespace engine
