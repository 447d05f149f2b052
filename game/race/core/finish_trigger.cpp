/*
 * Reacts to colliders crossing the finish. FinishTrigger looks up the racer's hub from the
 * collider, compares the racer's lap counter with the race's and then marks the bike finished,
 * raises the flag or does nothing. FinishFXTrigger plays its particles once for the player and
 * switches its own object off after a wait.
 */
#include "game/race/core/finish_trigger.h"

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/kart_input.h"
#include "platform/loop/routine.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"

void FinishTrigger::OnStart(bool _active) {
    if (conpleteFlag) conpleteFlag->SetActive(_active);
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    const RouteControllerLink* router = RouteControllerLink::Current();
    if (!router || router->raceType() != EventsType::None) return;
    const bool isPlayer = other.CompareTag("Player");
    if (!isPlayer && !other.gameObject().CompareTag("AICar")) return;
    CarPropManager* hub = other.GetComponentInParent<CarPropManager>();
    GameController* race = GameController::Instance();
    if (!hub || !race) return;
    Tressik* bike = hub->m_controller.get();
    const Ferrowin::KartInput* input = hub->m_input.get();
    // A bike already marked as finished is ignored, so crossing again can't overwrite its time or
    // end the race twice.
    if (!bike || !input || bike->finish) return;
    FakePlayerData* row = hub->fakePlayer && hub->fakePlayer->fakePlayerData
                              ? hub->fakePlayer->fakePlayerData.get()
                              : nullptr;
    // The counter must exceed the race's laps: in a race of 3, a crossing at 4 finishes, while one
    // at 3 only raises the player's flag.
    if (input->lapCount > race->lapCount) {
        if (isPlayer) {
            if (completeFx) completeFx->SetActive(true);
            bike->finish = true;
            // The time is written before OnComplete runs, so the player's row is already filled
            // when the race ends.
            if (row) row->time = race->raceTime;
            race->OnComplete();
        } else {
            bike->finish = true;
            // An opponent arriving after the race is complete is marked finished, but its row's
            // time is left as it was.
            if (row && !race->isComplete) row->time = race->raceTime;
        }
    } else if (isPlayer && input->lapCount == race->lapCount) {
        OnStart(true);
    }
}

void FinishFXTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isActive || !other.CompareTag("Player")) return;
    isActive = true;
    for (const auto& particles : particleSystem)
        if (particles) particles->Play();
    hide_ = StartCoroutine(HideLater());
}

engine::Routine FinishFXTrigger::HideLater() {
    co_await engine::WaitForSeconds(kHideSeconds);
    gameObject().SetActive(false);
}

void FinishFXTrigger::OnDisable() {
    // Drops a hide that is still waiting, so it can't switch the object off after it has been
    // enabled again.
    if (hide_.IsRunning()) StopCoroutine(hide_);
}
