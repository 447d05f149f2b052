/*
 * Passes the player's crashes and contacts on to the race and keeps the rider's state in step with
 * its answer. InitGame must run first, since it supplies the race and finds the ragdoll on the
 * same object. _isDead blocks repeated crash reports until ResetState or a refusal clears it.
 */
#include "game/race/core/health_manager.h"

#include "game/bike/tressik.h"
#include "game/race/core/ai_collision_detect.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/ragdoll_activator.h"
#include "platform/scene/game_object.h"

void HealthManager::InitGame(GameController* gameController, Tressik* _controller) {
    _gameController = gameController;
    controller = _controller;
    _isDead = false;
    ragdollActivator = GetComponent<RagdollActivator>();
}

void HealthManager::Dead(const engine::Vector3& forDir, const engine::Vector3& pos) {
    if (_isDead) return;
    // Set before the report so that a second crash arriving during DeadAction returns at once.
    _isDead = true;
    GameController* race = _gameController.get();
    // With no race to ask, the rider stays dead; only an explicit refusal goes on to the recovery
    // below.
    if (!race || race->DeadAction(forDir, pos)) return;
    _isDead = false;
    // The ragdoll falls right after the report; stand the rider up once it has.
    Invoke(
        [this] {
            // _isDead is tested again because a new crash may have been accepted before this call
            // runs.
            if (!_isDead && ragdollActivator) ragdollActivator->ResetBike();
        },
        0.0f);
}

void HealthManager::ResetState() {
    _isDead = false;
    if (ragdollActivator) ragdollActivator->ResetBike();
}

void HealthManager::OnCollisionWithAI(const engine::Vector3& forDir,
                                      engine::GameObject& collision) {
    // The two sides get opposite directions: the player is pushed along -forDir and the opponent
    // is told forDir.
    if (GameController* race = _gameController.get()) race->CollisionWithAI(-forDir);
    if (auto* other = collision.GetComponentInParent<AICollisionDetect>())
        other->Collission(forDir);
}

void HealthManager::DestroyBot(const engine::Vector3& forDir, const engine::Vector3& _bot) {
    if (GameController* race = _gameController.get()) race->CamDestroyAnim(forDir, _bot);
}
