/*
 * Runs a timed show on a bike: PlayStartEngine plays the clip and sets isStart and timeCount, and
 * FixedUpdate turns the rear wheel and counts down. LateUpdate runs the wheel particles, whose
 * condition is set in Awake and reads isStart first and the state of the bike after it.
 */
#include "game/bike/effects/car_fake_animation.h"

#include "game/bike/engine/prl_support.h"
#include "game/bike/tressik.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "platform/loop/time.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void CarFakeAnimation::Awake() {
    wheelParticle.condition = [this] {
        if (isStart) return true;
        const Tressik* bike = m_controller.get();
        return bike && (bike->isDoingWheelie || bike->isDoingBurnout() || bike->isApplyingBrake());
    };
    // Fills in the controller only when none was set, so one wired beforehand is kept.
    if (!m_controller) m_controller = gameObject().GetComponent<Tressik>();
}

void CarFakeAnimation::LateUpdate() {
    wheelParticle.Update();
}

void CarFakeAnimation::FixedUpdate() {
    if (!isStart || timeCount <= 0.0f) return;
    const float step = engine::Time::fixedDeltaTime();
    // wheel->right() is a world direction, so the turn is made in world space too. At 6 degrees a
    // second, a step of 0.02 s turns 0.12 degrees.
    if (engine::Transform* wheel = backWheel.get())
        wheel->Rotate(wheel->right(), rotateSpeed * step, engine::Space::World);
    timeCount -= step;
    if (timeCount < 0.0f) {
        isStart = false;
        // The body is frozen only at the end of the show, and only if the caller asked for it.
        if (engine::Rigidbody* body = m_Rigidbody.get(); body && disablePhysic)
            body->SetIsKinematic(true);
    }
}

void CarFakeAnimation::PlayStartEngine(bool _disablePhysic) {
    disablePhysic = _disablePhysic;
    // Without a SoundFX or a PRL_Support the show runs silently.
    if (SoundFX* fx = SoundFX::Instance(); fx && pRL_Support)
        fx->PlayClip(pRL_Support->GetStartSnd(), engine::Vector3::zero(), 20.0f);
    isStart = true;
    // Calling again during a show starts the full time over.
    timeCount = timeMax;
}
