/*
 * Holds the gearbox state of one bike and lets GearboxRules do the arithmetic. CarAudio calls Init
 * first, then _Update each frame or StopEngine while the engine is silent. When a step reports an
 * up-shift, a coroutine cuts the bike's drive, waits out the shift and completes it.
 */
#include "game/bike/engine/gear_engine.h"

#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/gearbox_rules.h"
#include "game/bike/tressik.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"

void GearEngine::Start() {
    if (!controller) controller = gameObject().GetComponent<Tressik>();
}

void GearEngine::OnDisable() {
    if (!gearChanging) return;
    gearChanging = false;
    // Completes the shift here in place of the coroutine. If gearChanging stayed true, each later
    // step would only go on adding delta to the engine speed.
    simulatedEngineRpm = targetRpm;
    if (Tressik* bike = controller.get()) bike->CanAccelerate = true;
}

const GearSpeedDatas& GearEngine::Table() {
    if (!gearData) gearData = &GearSpeedDatas::Shared();
    return *gearData;
}

void GearEngine::Init() {
    // Repeated from Start so that Init does not depend on Start having run.
    if (!controller) controller = gameObject().GetComponent<Tressik>();
    const GearSpeedDatas& table = Table();
    maxRPM = GearboxRules::MaxRpm(table);
    simulatedGear = -1;
    simulatedEngineRpm = table.idleRpm;
    // A top speed of 75 over a base of 62.5 gives 1.2. A base of 0 would divide by zero, so the
    // scale is then left alone.
    if (const Tressik* bike = controller.get(); bike && table.maxSpeedBase > 0.0f)
        scaleValue = bike->bikeSettings.maxSpeed / table.maxSpeedBase;
    if (table.GearCount() == 0 && !warnedNoGears_) {
        warnedNoGears_ = true;
        engine::Log::Warning("[GearEngine] the gear table has no gears: the engine stays silent");
    }
}

void GearEngine::StopEngine() {
    simulatedGear = -1;
    simulatedEngineRpm = 0.0f;
}

void GearEngine::_Update() {
    const GearSpeedDatas& table = Table();
    if (table.GearCount() == 0 || maxRPM <= 0.0f) {
        // Nothing to run on: the engine speed stays at 0 and the sound with it.
        simulatedEngineRpm = 0.0f;
        if (CarAudio* audio = carAudio.get()) audio->simulatedGearRatio = 0.0f;
        return;
    }
    Tressik* bike = controller.get();
    GearboxState state{simulatedGear, simulatedEngineRpm, gearChanging, targetRpm, delta};
    // Without a bike the throttle counts as closed, and the engine winds down to idle.
    const GearboxInput input{bike && bike->isAccelerating, bike ? bike->speedRatio : 0.0f,
                             engine::Time::deltaTime()};
    const bool shift = GearboxRules::Step(state, table, input);
    simulatedGear = state.gear;
    simulatedEngineRpm = state.rpm;
    targetRpm = state.targetRpm;
    delta = state.delta;
    if (shift) StartCoroutine(ShiftSequence());
    // Step has already set changing when a shift starts, so the flag holds from this frame on.
    gearChanging = state.changing;
    if (CarAudio* audio = carAudio.get()) audio->simulatedGearRatio = simulatedEngineRpm / maxRPM;
}

engine::Routine GearEngine::ShiftSequence() {
    if (Tressik* bike = controller.get()) bike->CanAccelerate = false;
    gearChanging = true;
    // The two waits must add up to kShiftSeconds, the time over which delta spreads the fall in
    // engine speed.
    co_await engine::WaitForSeconds(0.2f);
    co_await engine::WaitForSeconds(0.1f);
    // Taken after the waits to pick up the values that _Update has moved meanwhile.
    GearboxState state{simulatedGear, simulatedEngineRpm, gearChanging, targetRpm, delta};
    GearboxRules::FinishShift(state);
    gearChanging = state.changing;
    simulatedEngineRpm = state.rpm;
    if (Tressik* bike = controller.get()) bike->CanAccelerate = true;
}
