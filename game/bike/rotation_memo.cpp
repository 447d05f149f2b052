#include "game/bike/rotation_memo.h"

#include "platform/scene/transform.h"

namespace RotationMemo {

const engine::Quaternion& PitchRotation::operator()(float degrees) {
    if (known_ && std::memcmp(&degrees, &degrees_, sizeof degrees) == 0) return rotation_;
    degrees_ = degrees;
    known_ = true;
    rotation_ = engine::Quaternion::Euler(degrees, 0.0f, 0.0f);
    return rotation_;
}

void SetLocalRotationWhenMoved(engine::Transform& transform, const engine::Quaternion& rotation) {
    // The transform keeps the rotation normalized; the same rotation is the same stored value.
    if (SameBits(engine::Quaternion::Normalize(rotation), transform.localRotation())) return;
    transform.SetLocalRotation(rotation);
}

}  // namespace RotationMemo
