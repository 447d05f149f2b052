#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/loop/routine.h"
#include "platform/math/vector3.h"

class CarPropManager;
class GameController;
class Tressik;

// What the race controller asks of its camera rig: the start shot and the fly-by, the views of
// a crash, a wreck and the finish, and the speed and nitro effects. The rig implements it; the
// race scene hands it to the controller.
class RaceCamera {
public:
    virtual ~RaceCamera() = default;

    // The countdown over the player at the end of the fly-by: 3, 2, 1, then 0.
    virtual engine::Event<int>& countdownEvent() = 0;
    // The start shot and the fly-by, each run as the rig's own routine.
    virtual engine::RoutineHandle PlayStart(Tressik* player, GameController* race) = 0;
    virtual engine::RoutineHandle PlayFlyBy(std::vector<CarPropManager*> ai,
                                            CarPropManager* player) = 0;
    virtual void OnComplete() = 0;
    virtual void OnDead() = 0;
    virtual void _OnResetCamera() = 0;
    virtual void OnDestroyBot(const engine::Vector3& botPos, std::function<void()> onComplete) = 0;
    virtual void UpdateCamEffect(float vel, float leanValue) = 0;
    // The nitro view switched on or off.
    virtual void SetNitroEffect(bool on) = 0;
};
