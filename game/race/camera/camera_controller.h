#pragma once

#include <functional>
#include <vector>

#include "game/race/camera/camera_state.h"
#include "game/race/camera/replay_slow_motion.h"
#include "game/race/core/race_camera.h"
#include "platform/core/event.h"
#include "platform/loop/routine.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CamaraShakeControll;
class CameraBlurNitro;
class CarPropManager;
class CutSceneManager;
class GameController;
class Tressik;
namespace engine {
class GameObject;
class MotionBlur;
class RigAnimator;
class StateDrivenCamera;
class Transform;
class VirtualCamera;
}  // namespace engine

// The race camera rig: plays one of six camera states on the rig's animator, runs the
// fly-by and the finish shot, the wreck replay in slow motion and the speed and nitro view.
// The race controller drives it; the only race state it touches is the clock of the replay.
class CameraController : public engine::Component, public RaceCamera {
public:
    engine::AnimationCurve camBlurValue;
    engine::WeakRef<engine::MotionBlur> motionBlur;
    engine::WeakRef<CameraBlurNitro> cameraBlurNitro;
    engine::WeakRef<engine::StateDrivenCamera> cameraBrain;
    engine::WeakRef<CutSceneManager> cutSceneManager;
    engine::WeakRef<engine::Transform> fakeBotTransform;
    float destroyBotTimeAnim = 1.0f;
    engine::WeakRef<engine::GameObject> hyperSpeedObj;
    engine::WeakRef<CamaraShakeControll> cameraShake;
    engine::WeakRef<engine::VirtualCamera> currentCam;
    engine::WeakRef<engine::RigAnimator> animator;
    engine::WeakRef<GameController> gameController;
    engine::WeakRef<Tressik> player;
    float _fixedTimeCale = 0.02f;
    bool isUseNitroEffect = false;
    bool forEndingAnim = true;
    // The countdown over the player at the end of the fly-by: 3, 2, 1, then 0.
    engine::Event<int> countdown;

    CameraState currentState() const { return _currentState; }
    bool IsReplaying() const { return slowMotion_.active(); }

    engine::Routine StartGame(Tressik* _vehicleController, GameController* _gameController);
    engine::Routine CutScene(std::vector<CarPropManager*> ai, CarPropManager* _carPlayer);
    engine::Event<int>& countdownEvent() override { return countdown; }
    engine::RoutineHandle PlayStart(Tressik* player, GameController* race) override;
    engine::RoutineHandle PlayFlyBy(std::vector<CarPropManager*> ai,
                                    CarPropManager* player) override;
    void SetNitroEffect(bool on) override;
    void OnComplete() override;
    void OnDead() override;
    void _OnResetCamera() override;
    void OnDestroyBot(const engine::Vector3& _botPos, std::function<void()> onComplete) override;
    void UpdateCamEffect(float _vel, float _leanValue) override;
    void StartNitroEffect();
    void StopNitroEffect();
    void ShakeCamera(const engine::Vector3& direction, float duration, int numberOfShake);

    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetCameraState(CameraState _state, bool saveState);
    engine::Routine FinishSequence();
    engine::Routine EndReplayLater(std::function<void()> onComplete);
    void EndReplay();

    CameraState _currentState = CameraState::Default;
    ReplaySlowMotion slowMotion_;
    engine::RoutineHandle finish_;
    engine::RoutineHandle replay_;
};
