/*
 * Starts a camera shake and lets one run at a time. ShakeCamera turns the requested duration and
 * count into a speed, fills a request and raises `m_MultiShake` until the shake reports its end.
 */
#include "game/race/camera/camara_shake_controll.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/math/mathf.h"

// With a frame time of 0.02, a duration of 0.5 and 2 shakes, the span is 0.02 and the speed 2π /
// 0.02, about 314.
float CamaraShakeControll::SwingSpeed(float frameTime, float duration, int numberOfShake) {
    const float span = frameTime * duration * static_cast<float>(numberOfShake);
    // A shake of no length has no speed; dividing by it would ask for an infinite one.
    if (!(span > 0.0f) || !std::isfinite(span)) return 0.0f;
    return 2.0f * engine::Mathf::PI / span;
}

void CamaraShakeControll::ShakeCamera(const engine::Vector3& shakeAmout, float duration,
                                      int numberOfShake) {
    engine::CameraShake* shake = m_Shake.get();
    // A request made during a shake is dropped, not queued.
    if (!shake || shake->IsShaking() || m_MultiShake) return;
    const float speed = SwingSpeed(engine::Time::deltaTime(), duration, numberOfShake);
    // A tiny span can still overflow the division to infinity, so the result is checked too.
    if (!(speed > 0.0f) || !std::isfinite(speed)) return;
    engine::CameraShakeRequest request;
    request.numberOfShakes = numberOfShake;
    request.positionAmount = shakeAmout;
    request.rotationAmount = rotation;
    request.distance = distance;
    request.speed = speed;
    request.decay = 0.5f;
    request.uiShakeModifier = 1.0f;
    request.timeScaled = true;
    // Raised before the call, so a callback that runs during Shake is not overwritten afterwards.
    m_MultiShake = true;
    // The weak reference lets the callback do nothing if this component is gone by then.
    engine::WeakRef<CamaraShakeControll> self(this);
    if (!shake->Shake(request, [self] {
            if (self) self->m_MultiShake = false;
        }))
        m_MultiShake = false;
}
