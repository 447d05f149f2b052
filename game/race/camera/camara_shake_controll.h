#pragma once

#include "platform/camera_rig/camera_shake.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

// Hands a shake request on to the rig's shake component, one shake at a time.
class CamaraShakeControll : public engine::Component {
public:
    engine::WeakRef<engine::CameraShake> m_Shake;
    engine::Vector3 rotation{1.0f, 1.0f, 1.0f};
    float distance = 0.05f;
    bool m_MultiShake = false;

    // The swing speed that fits `numberOfShake` swings into `duration` at this frame time;
    // 0 when they cannot fit (no time, no frame time or no swings).
    static float SwingSpeed(float frameTime, float duration, int numberOfShake);

    // Ignored while a shake runs or when the request cannot be shaken (see SwingSpeed).
    void ShakeCamera(const engine::Vector3& shakeAmout, float duration, int numberOfShake);
};
