/*
 * Acts as the hub between one racer's components. LoadPop finds them and hands the sound and
 * effects small callbacks that ask the hub for its state; the other methods pass race events on to
 * whichever parts are present. Crashes come in through OnDead and leave either to the wreck
 * handling or to the health manager, and a wreck comes back through OnRespawn. LoadPop has to run
 * before the rest, with isAI already set.
 */
#include "game/race/core/car_prop_manager.h"

#include "game/bike/effects/car_fake_animation.h"
#include "game/bike/effects/kart_effects.h"
#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/kart_audio.h"
#include "game/bike/tressik.h"
#include "game/race/core/ai_collision_detect.h"
#include "game/race/core/ai_controller.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/health_manager.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/core/rigidbody_pause.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/car_input.h"
#include "game/race/rules/crash_routing.h"
#include "platform/animation/animator.h"
#include "platform/loop/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void CarPropManager::LoadPop() {
    if (!ragdollActivator) ragdollActivator = GetComponent<RagdollActivator>();
    if (!m_controller) m_controller = GetComponent<Tressik>();
    // Unlike the other references, the input is looked up again on each call, so it follows isAI
    // even if one was already assigned.
    if (isAI)
        m_input = GetComponent<AIController>();
    else
        m_input = GetComponent<CarInput>();
    if (!m_rigidbody) m_rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbodyPause) rigidbodyPause = GetComponent<RigidbodyPause>();
    if (!fakePlayer) fakePlayer = GetComponentInChildren<UIFakePlayer>(true);
    if (!m_audio) m_audio = GetComponent<CarAudio>();
    if (!m_effects) m_effects = GetComponent<Ferrowin::KartEffects>();
    if (!kartAudio) kartAudio = GetComponent<Ferrowin::KartAudio>();
    if (!m_fakeAnim) m_fakeAnim = GetComponent<CarFakeAnimation>();
    // The bike's sound and effects ask the hub whether the racer is down.
    const engine::WeakRef<CarPropManager> self(this);
    // The callbacks hold the hub weakly, so a sound that outlives it reads "not wrecked" instead
    // of following a dead pointer.
    const auto wrecked = [self] {
        const CarPropManager* hub = self.get();
        return hub && hub->collisionDetect && hub->collisionDetect->isDead;
    };
    if (CarAudio* audio = m_audio.get())
        audio->racerDown = [self, wrecked] {
            // Wider than the wreck test alone: a rider in ragdoll also counts as down for this
            // sound.
            const CarPropManager* hub = self.get();
            return wrecked() ||
                   (hub && hub->ragdollActivator && hub->ragdollActivator->isRagdollActivated);
        };
    if (Ferrowin::KartAudio* sounds = kartAudio.get()) sounds->isWrecked = wrecked;
    if (Ferrowin::KartEffects* effects = m_effects.get()) {
        // Copies the reference as it is now, so m_input must be chosen first. Once the input is
        // gone the effects read a throttle of 0.
        const engine::WeakRef<Ferrowin::KartInput> input = m_input;
        effects->targetAccel = [input] { return input ? input->targetAccel : 0.0f; };
    }
}

void CarPropManager::OnStartRace() {
    if (m_input) m_input->StartRace();
    if (fakePlayer) fakePlayer->OnStartRace();
    if (m_audio) m_audio->OnStartRace();
    if (animator) animator->Play("Idle");
}

void CarPropManager::ActiveLight(bool isUse) {
    if (lightOnNight) lightOnNight->SetActive(isUse);
}

void CarPropManager::AddForceBoost(float _force) {
    Tressik* bike = m_controller.get();
    engine::Rigidbody* body = m_rigidbody.get();
    if (!bike || !body) return;
    // At or above the ceiling the boost does nothing, so repeated calls cannot push the bike on
    // without end. The negated form also refuses a NaN speed.
    if (!(bike->velMag < kBoostCeiling * bike->bikeSettings.maxSpeed)) return;
    const engine::Transform* rotator = bike->bikeReferences.Rotator.get();
    const engine::Vector3 forward = rotator ? rotator->forward() : transform().forward();
    // Scaled by the physics step, so a call on every step adds _force per second: 20 at a 0.02 s
    // step is 0.4 per call.
    body->AddForce(forward * (_force * engine::Time::fixedDeltaTime()),
                   engine::ForceMode::VelocityChange);
}

void CarPropManager::OnDead(const engine::Vector3& forDir, const engine::Vector3& pos) {
    const Tressik* bike = m_controller.get();
    const GameController* race = GameController::Instance();
    // A missing bike counts as not finished, and a missing GameController as no race.
    const CrashRoute route =
        CrashRouting::Route(isAI, bike && bike->finish, race && race->isRace());
    if (route == CrashRoute::Wreck) {
        // With a unit forDir and a speed of 15 the crash velocity is 15, which Throw then cuts to
        // 6. The return below holds even without a collisionDetect, so a wreck never reaches the
        // health manager.
        if (collisionDetect) collisionDetect->TakeDame(pos, forDir * (bike ? bike->velMag : 0.0f));
        return;
    }
    if (m_healthManager) m_healthManager->Dead(forDir, pos);
}

void CarPropManager::OnCollisionWithAI(const engine::Vector3& forDir,
                                       engine::GameObject& collision) {
    // Only the player's hub reports these contacts; an opponent's hub drops them.
    if (isAI || !m_healthManager) return;
    m_healthManager->OnCollisionWithAI(forDir, collision);
}

void CarPropManager::OnRespawn() {
    // The input goes first, as it moves the bike back to the route; the ragdoll reset then works
    // on a bike already in its new place.
    if (m_input) m_input->OnRespawn();
    if (ragdollActivator) ragdollActivator->ResetBike();
}
