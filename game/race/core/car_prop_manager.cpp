#include "game/race/core/car_prop_manager.h"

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
    if (isAI)
        m_input = GetComponent<AIController>();
    else
        m_input = GetComponent<CarInput>();
    if (!m_rigidbody) m_rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbodyPause) rigidbodyPause = GetComponent<RigidbodyPause>();
    if (!fakePlayer) fakePlayer = GetComponentInChildren<UIFakePlayer>(true);
}

void CarPropManager::OnStartRace() {
    if (m_input) m_input->StartRace();
    if (fakePlayer) fakePlayer->OnStartRace();
    if (animator) animator->Play("Idle");
}

void CarPropManager::ActiveLight(bool isUse) {
    if (lightOnNight) lightOnNight->SetActive(isUse);
}

void CarPropManager::AddForceBoost(float _force) {
    Tressik* bike = m_controller.get();
    engine::Rigidbody* body = m_rigidbody.get();
    if (!bike || !body) return;
    if (!(bike->velMag < kBoostCeiling * bike->bikeSettings.maxSpeed)) return;
    const engine::Transform* rotator = bike->bikeReferences.Rotator.get();
    const engine::Vector3 forward = rotator ? rotator->forward() : transform().forward();
    body->AddForce(forward * (_force * engine::Time::fixedDeltaTime()),
                   engine::ForceMode::VelocityChange);
}

void CarPropManager::OnDead(const engine::Vector3& forDir, const engine::Vector3& pos) {
    const Tressik* bike = m_controller.get();
    const GameController* race = GameController::Instance();
    const CrashRoute route =
        CrashRouting::Route(isAI, bike && bike->finish, race && race->isRace());
    if (route == CrashRoute::Wreck) {
        if (collisionDetect) collisionDetect->TakeDame(pos, forDir * (bike ? bike->velMag : 0.0f));
        return;
    }
    if (m_healthManager) m_healthManager->Dead(forDir, pos);
}

void CarPropManager::OnCollisionWithAI(const engine::Vector3& forDir,
                                       engine::GameObject& collision) {
    if (isAI || !m_healthManager) return;
    m_healthManager->OnCollisionWithAI(forDir, collision);
}

void CarPropManager::OnRespawn() {
    if (m_input) m_input->OnRespawn();
    if (ragdollActivator) ragdollActivator->ResetBike();
}
