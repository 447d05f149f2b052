#pragma once

#include <cstring>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class Transform;
}

// Per-frame rotation sums that mostly come round to the same inputs (a bike riding straight, a
// wheelie at rest): each keeps its last answer and works again only when its input changed bit
// for bit, so the answer is the very float the sum would give.
namespace RotationMemo {

inline bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The Euler angles of a rotation.
class EulerAnglesOf {
public:
    const engine::Vector3& operator()(const engine::Quaternion& rotation) {
        if (!known_ || !SameBits(rotation, rotation_)) {
            rotation_ = rotation;
            angles_ = rotation.eulerAngles();
            known_ = true;
        }
        return angles_;
    }

private:
    bool known_ = false;
    engine::Quaternion rotation_;
    engine::Vector3 angles_;
};

// eulerAngles().z of a rotation: a roll, where the other two angles are not wanted.
class RollOf {
public:
    float operator()(const engine::Quaternion& rotation) {
        if (!known_ || !SameBits(rotation, rotation_)) {
            rotation_ = rotation;
            roll_ = rotation.eulerAngleZ();
            known_ = true;
        }
        return roll_;
    }

private:
    bool known_ = false;
    engine::Quaternion rotation_;
    float roll_ = 0.0f;
};

// Quaternion::HalfTurn::Of(degrees): an angle turned about a new axis each time.
class HalfTurnOf {
public:
    const engine::Quaternion::HalfTurn& operator()(float degrees) {
        if (!known_ || std::memcmp(&degrees, &degrees_, sizeof degrees) != 0) {
            degrees_ = degrees;
            turn_ = engine::Quaternion::HalfTurn::Of(degrees);
            known_ = true;
        }
        return turn_;
    }

private:
    bool known_ = false;
    float degrees_ = 0.0f;
    engine::Quaternion::HalfTurn turn_;
};

// Quaternion::Euler(degrees, 0, 0): a pitch about x.
class PitchRotation {
public:
    const engine::Quaternion& operator()(float degrees);

private:
    bool known_ = false;
    float degrees_ = 0.0f;
    engine::Quaternion rotation_;
};

// Sets the local rotation unless it would store the rotation the transform already has, so
// a pose that holds still leaves its world values (and the parts below) as they are.
void SetLocalRotationWhenMoved(engine::Transform& transform, const engine::Quaternion& rotation);

}  // namespace RotationMemo
