/*
 * Drives the race from the fixed physics step and applies collected items. While the race is on,
 * FixedUpdate runs RaceStep, which advances the clock and then updates the displays, nitro,
 * ranking, opponent speeds and heading warnings in that order. After a crash it instead keeps the
 * camera's reference object on the ragdoll. The rules for nitro, heading and pick-ups are separate
 * functions that take the current values; the methods here store the results in the controller and
 * pass them to the UI, camera and sounds.
 */
#include <cmath>
#include <exception>

#include "game/bike/effects/kart_effects.h"
#include "game/bike/engine/car_audio.h"
#include "game/bike/tressik.h"
#include "game/race/core/ai_controller.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/opponent_difficulty.h"
#include "game/race/core/race_sounds.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/rules/heading_warnings.h"
#include "game/race/rules/nitro_gauge.h"
#include "game/race/rules/race_clock.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

using engine::Vector3;

void GameController::FixedUpdate() {
    // RaceStep and its helpers use player and uiGameplay without checking them again, so they rely
    // on this test.
    if (!player || !uiGameplay) return;
    if (_isRace) {
        RaceStep();
        return;
    }
    if (!isDead || !refCharacterRagd) return;
    if (const RagdollActivator* ragdoll = player->ragdollActivator.get()) {
        refCharacterRagd->SetPosition(ragdoll->refCharacterPos);
        // Level, so a rider lying under the bike's middle cannot turn the camera under the road.
        const Vector3 look = Vector3::ProjectOnPlane(
            player->transform().position() - ragdoll->refCharacterPos, Vector3::up());
        // When the bike is straight above the rider the levelled vector is almost zero and gives
        // no direction, so the previous rotation is kept.
        if (look.magnitude() > 0.00001f)
            refCharacterRagd->SetRotation(engine::Quaternion::LookRotation(look, Vector3::up()));
    }
}

void GameController::RaceStep() {
    Tressik* bike = player->m_controller.get();
    const Ferrowin::KartInput* input = player->m_input.get();
    // 1. The race clock; an event race ends when its minute is up, and the rest of this
    // step still runs.
    if (routeController) {
        // The clock advances only with a route controller, and by the fixed step, so it does not
        // depend on the frame rate.
        raceTime += engine::Time::fixedDeltaTime();
        if (routeController->raceType() == EventsType::None) {
            uiGameplay->SetTimerText(raceTime);
        } else {
            uiGameplay->SetEventTimerText(raceTime);
            if (RaceClock::EventOver(raceTime)) OnComplete();
        }
    }
    // 2-3. Speed display and camera effects.
    const float velMag = bike ? bike->velMag : 0.0f;
    uiGameplay->UpdateSpeed(speedMultiplier * velMag);
    uiGameplay->SetSpeedBar(player->m_audio ? player->m_audio->simulatedGearRatio : 0.0f);
    if (RaceCamera* camera = cameraController.get())
        camera->UpdateCamEffect(
            input && input->maxSpeedBase > 0.0f ? velMag / input->maxSpeedBase : 0.0f,
            bike ? bike->currentleanFactor : 0.0f);
    NitroStep();
    SortOrder();
    OpponentSpeedCurves();
    HeadingStep();
}

void GameController::NitroStep() {
    const Ferrowin::KartInput* input = player->m_input.get();
    NitroState state{_currentBoostAmount, _isBoosting};
    const bool button = Ferrowin::InputManager::MobileInput.boostButton;
    // The leading :: selects the result type; inside this class the plain name would find this
    // method. The step works on a copy of the gauge and flag, and the code below writes its
    // outcome back.
    const ::NitroStep step = NitroGauge::Step(state, button, input ? input->targetAccel : 0.0f,
                                              boostConfig, extraBoostScale);
    if (step.started) {
        SetIsBoosting(true);
        if (RaceCamera* camera = cameraController.get()) {
            camera->SetNitroEffect(true);
        }
    }
    if (step.stopped) {
        SetIsBoosting(false);
        if (RaceCamera* camera = cameraController.get()) {
            camera->SetNitroEffect(false);
        }
    }
    // The setter is called only when the gauge moved, so a step without use or gain does not
    // trigger it.
    if (step.state.gauge != _currentBoostAmount) SetCurrentBoostAmount(step.state.gauge);
    if (step.push) player->AddForceBoost(kBoostPush);
}

void GameController::OpponentSpeedCurves() {
    if (!aiLevelRealTime) return;
    for (const auto& racer : aIControllers) {
        // The try block sits inside the loop so that a failure for one opponent is logged and the
        // rest still get their speed.
        try {
            Ferrowin::KartInput* driver = racer ? racer->m_input.get() : nullptr;
            if (!driver) continue;
            // A route of no length has no progress to speak of.
            _process = raceDistance > 0.0f ? driver->distanceTravel / raceDistance : 0.0f;
            const float scale =
                AIGameLevel::GetScaleValueRealTime(driver->_carIndex, _process, 0.9f, 1.1f);
            // Checked before FakeSpeed, so a driver whose curve yields NaN keeps the speed factor
            // it had.
            if (!std::isfinite(scale)) throw std::runtime_error("speed curve gave no number");
            realTimeScaleValue = scale;
            driver->FakeSpeed(realTimeScaleValue);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[GameController] opponent speed: ") + e.what());
        }
    }
}

void GameController::HeadingStep() {
    const Ferrowin::KartInput* input = player->m_input.get();
    const Tressik* bike = player->m_controller.get();
    // Without the three waypoints nothing below runs, so the warnings and the wrong-way time stay
    // as the last full step left them.
    if (!input || !input->targetPoint || !input->nextPoint || !input->savedPoint) return;
    // The heading comes from the bike's Rotator when there is one, otherwise from the player
    // object's own transform.
    const engine::Transform* rotator = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    const Vector3 heading = rotator ? rotator->forward() : player->transform().forward();
    const HeadingWarnings::Reading r = HeadingWarnings::Read(
        input->savedPoint->transform().position(), input->targetPoint->transform().position(),
        input->nextPoint->transform().position(), input->savedPoint->rightVector, heading,
        directionCosValue, wrongWayCosValue);
    roadDot = r.roadDot;
    playerDot = r.playerDot;
    isWrongWay = r.wrongWay;
    // The accumulated time, not the single reading, decides the warning. It is carried from step
    // to step in timeWrongWayCount, so this must run once per step.
    timeWrongWayCount = HeadingWarnings::CountWrongWay(timeWrongWayCount, isWrongWay,
                                                       engine::Time::fixedDeltaTime());
    uiGameplay->WarningWrongWay(HeadingWarnings::ShowWrongWay(timeWrongWayCount));
    isShowDirection = r.showDirection;
    // The side matters only while the direction is shown; otherwise a fixed true is passed.
    uiGameplay->ShowDirection(r.showDirection, r.showDirection ? r.turnLeft : true);
}

void GameController::OnItemTrigger(ItemType type, float value, const Vector3& pos) {
    if (player && player->m_effects) player->m_effects->OnTriggerItem(static_cast<int>(type), pos);
    // The pick-up effect above plays even when the race is off, but the gauge, cash and coins
    // change only during a race.
    if (!_isRace) return;
    const PickupGain gain = PickupRules::Gain(type, value);
    if (type == ItemType::NITRO) {
        // Nitro goes through NitroGauge::Add so the gauge's own rules apply, while cash and coins
        // are plain sums.
        SetCurrentBoostAmount(NitroGauge::Add(_currentBoostAmount, gain.nitro));
        RaceSounds::NitroItem();
    } else if (type == ItemType::CASH) {
        SetCashCollected(_cashCollected + gain.cash);
        RaceSounds::CoinItem();
    } else if (type == ItemType::COIN) {
        SetCoinCollected(_coinCollected + gain.coins);
        RaceSounds::CoinItem();
    }
}
