#pragma once

#include <functional>
#include <vector>

#include "platform/loop/routine.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CarPropManager;
class ChaseCamera;
class GameController;
class Tressik;

enum class CameraState {
    CutScene = 0,
    Default = 1,
    Dead = 2,
    DestroyBot = 3,
    Complete = 4,
    Ending_1 = 5
};

// The race camera rig as the race controller drives it. This one is the plain version: a
// chase camera on the player, a fly-by that shows two opponents and then the player while a
// countdown runs, no effects, and replays that end at once.
class CameraController : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 3.0f;

    engine::WeakRef<ChaseCamera> chase;
    float flyBySeconds = 4.5f;
    bool isUseNitroEffect = false;
    CameraState state = CameraState::CutScene;
    CameraState savedState = CameraState::CutScene;

    virtual engine::Routine StartRoutine(Tressik* bike, GameController* controller);
    virtual engine::Routine FlyBy(std::vector<CarPropManager*> shown, CarPropManager* player);
    virtual void UpdateCamEffect(float /*speedRatio*/, float /*leanFactor*/) {}
    virtual void StartNitroEffect() {}
    virtual void StopNitroEffect() {}
    virtual void OnDead() { state = CameraState::Dead; }
    virtual void OnDestroyBot(const engine::Vector3& bot, std::function<void()> completion);
    virtual void OnComplete() { state = CameraState::Complete; }
    void SetState(CameraState value, bool save) {
        state = value;
        if (save) savedState = value;
    }

private:
    void Follow(CarPropManager* racer);
    engine::WeakRef<CarPropManager> player_;
};
