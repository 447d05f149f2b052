/*
 * Ends the race when the player crashes, and gives the camera and physics response to contact with
 * opponents. DeadAction tells its caller whether the crash counted, and HealthManager uses that
 * answer to decide if the rider stays down. CamDestroyAnim uses isDestroyAnim to keep one camera
 * sequence running at a time.
 */
#include "game/bike/effects/kart_effects.h"
#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/race_sounds.h"
#include "game/race/core/route_controller_link.h"
#include "platform/physics/rigidbody.h"

using engine::Vector3;

bool GameController::DeadAction(const Vector3& /*forDir*/, const Vector3& pos) {
    if (!_isRace) return false;
    RaceSounds::Crash();
    CamVibrate(Vector3::zero(), 200, 0.0f, true);
    if (uiGameplay) uiGameplay->OnDead();
    // With the race off and isDead set, FixedUpdate leaves RaceStep and makes refCharacterRagd
    // follow the ragdoll.
    SetIsRace(false);
    isDead = true;
    PauseRigidbody(true, true, false);
    if (player && player->m_effects) player->m_effects->PlayBrokenParticles(pos);
    if (RaceCamera* camera = cameraController.get()) camera->OnDead();
    if (routeController) {
        const Tressik* bike = player ? player->m_controller.get() : nullptr;
        routeController->LogOnLose(bike ? bike->waypointOrder / 10 : 0);
    }
    return true;
}

void GameController::CollisionWithAI(const Vector3& forceDir) {
    if (player && player->m_rigidbody)
        player->m_rigidbody->AddForce(forceDir, engine::ForceMode::Impulse);
    CamVibrate(forceDir, 100, 0.0f, true);
}

void GameController::CamDestroyAnim(const Vector3& forDir, const Vector3& _bot) {
    if (isDestroyAnim || !_isRace) return;
    isDestroyAnim = true;
    CamVibrate(forDir, 200, 0.0f, true);
    if (RaceCamera* camera = cameraController.get()) {
        camera->OnDestroyBot(_bot, [this] { isDestroyAnim = false; });
    } else {
        // Without a camera no callback will come, so the flag is cleared here; left set, it would
        // block later calls.
        isDestroyAnim = false;
    }
}
