#pragma once

#include <functional>

#include "platform/core/random.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace engine {

// What one shake request asks for: `numberOfShakes` swings, each one full cycle of a sine
// at `speed` radians per second, towards a random direction scaled by `positionAmount` ×
// `distance` (metres) and turning by `rotationAmount` (degrees); each swing is `decay` of
// the one before. `timeScaled`: the swings slow down with the game's time scale.
struct CameraShakeRequest {
    int numberOfShakes = 2;
    Vector3 positionAmount = Vector3::one();
    Vector3 rotationAmount = Vector3::one();
    float distance = 0.05f;
    float speed = 50.0f;
    float decay = 0.5f;
    float uiShakeModifier = 1.0f;  // kept for interfaces that shake with the camera
    bool timeScaled = true;
};

// Shakes a camera: the rig adds `positionOffset` and `rotationOffset` to its pose while a
// shake runs.
class CameraShake final : public Component {
public:
    // Starts a shake; refused (false, no completion) while one runs or when the request
    // cannot run: no swings, or a speed that is not a positive finite number.
    bool Shake(const CameraShakeRequest& request, std::function<void()> onComplete = {});
    bool IsShaking() const { return shaking_; }
    Vector3 positionOffset() const { return position_; }
    Quaternion rotationOffset() const { return rotation_; }
    // The random source of the swing directions.
    Random& random() { return random_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void NextSwing();
    void Finish();

    CameraShakeRequest request_;
    std::function<void()> onComplete_;
    Random random_{0x5eedu};
    Vector3 direction_ = Vector3::zero();
    Vector3 position_ = Vector3::zero();
    Quaternion rotation_ = Quaternion::identity();
    float phase_ = 0.0f;
    float amplitude_ = 1.0f;
    int swing_ = 0;
    bool shaking_ = false;
};

}  // namespace engine
