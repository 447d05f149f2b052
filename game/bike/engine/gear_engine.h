#pragma once

#include "game/bike/engine/gear_speed_datas.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CarAudio;
class Tressik;

// The simulated gearbox of a bike: turns its throttle and speed into a gear and an engine
// speed for the engine sound and the speed bar. Up-shifts cut the drive for 0.3 s while the
// engine speed falls to the new gear's lower threshold.
class GearEngine : public engine::Component {
public:
    engine::WeakRef<Tressik> controller;
    const GearSpeedDatas* gearData = nullptr;  // the shared table when not set
    engine::WeakRef<CarAudio> carAudio;
    int simulatedGear = -1;
    float simulatedEngineRpm = 0.0f;
    float maxRPM = 0.0f;
    bool gearChanging = false;
    float scaleValue = 1.0f;
    bool isAI = false;
    float targetRpm = 0.0f;
    float delta = 0.0f;

    void Start() override;
    // A shift cut short by the object going keeps no drive cut behind.
    void OnDisable() override;
    void Init();
    void StopEngine();
    // One frame of the gearbox; the chain calls it after each frame's updates.
    void _Update();

private:
    const GearSpeedDatas& Table();
    engine::Routine ShiftSequence();

    bool warnedNoGears_ = false;
};
