/*
 * Switches the race camera between its states and times the sequences around them. A race goes
 * from StartGame, which readies the rig in the cut-scene state, through CutScene to Default, and
 * OnComplete ends it with the finish shot and then Ending_1. Each switch goes through
 * SetCameraState, which can also keep the state that a wreck replay returns to. The replay slows
 * time, so OnDisable and OnDestroy both end it.
 */
#include "game/race/camera/camera_controller.h"

#include "game/bike/tressik.h"
#include "game/race/camera/camara_shake_controll.h"
#include "game/race/camera/camera_blur_nitro.h"
#include "game/race/camera/cut_scene_manager.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "platform/camera_rig/motion_blur.h"
#include "platform/camera_rig/rig_animator.h"
#include "platform/camera_rig/state_driven_camera.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Vector3;

engine::Routine CameraController::StartGame(Tressik* _vehicleController,
                                            GameController* _gameController) {
    // Blur and the hyper-speed object stay off through the fly-by; CutScene turns both on when the
    // race view starts.
    if (motionBlur) motionBlur->SetEnabled(false);
    co_await engine::WaitForFixedUpdate();
    if (CutSceneManager* cuts = cutSceneManager.get()) {
        cuts->OnStartGame();
        cuts->countdown.Subscribe(*this, [this](int seconds) { countdown.Invoke(seconds); });
    }
    // Must come before SetCameraState below, which does nothing without an animator.
    animator = GetComponent<engine::RigAnimator>();
    gameController = _gameController;
    isUseNitroEffect = false;
    if (hyperSpeedObj) hyperSpeedObj->SetActive(false);
    if (cameraBlurNitro) cameraBlurNitro->StartGame();
    if (!cameraBrain) cameraBrain = GetComponent<engine::StateDrivenCamera>();
    player = _vehicleController;
    SetCameraState(CameraState::CutScene, true);
    engine::StateDrivenCamera* brain = cameraBrain.get();
    if (_vehicleController && brain) {
        currentCam = brain->LiveChild();
        engine::Transform* heading = _vehicleController->bikeReferences.Rotator.get();
        // The bike's Rotator is followed when it has one, else the bike's own transform.
        engine::Transform* followed = heading ? heading : &_vehicleController->transform();
        brain->follow = followed;
        brain->lookAt = followed;
        // The live camera is placed on the target before the cut, so the opening view does not
        // start from its earlier position.
        if (engine::VirtualCamera* live = currentCam.get())
            live->ForceCameraPosition(followed->position(), engine::Quaternion::identity());
        brain->CutToLive();
    }
}

engine::RoutineHandle CameraController::PlayStart(Tressik* player, GameController* race) {
    return StartCoroutine(StartGame(player, race));
}

engine::RoutineHandle CameraController::PlayFlyBy(std::vector<CarPropManager*> ai,
                                                  CarPropManager* player) {
    return StartCoroutine(CutScene(std::move(ai), player));
}

void CameraController::SetNitroEffect(bool on) {
    isUseNitroEffect = on;
    if (on)
        StartNitroEffect();
    else
        StopNitroEffect();
}

engine::Routine CameraController::CutScene(std::vector<CarPropManager*> ai,
                                           CarPropManager* _carPlayer) {
    if (CutSceneManager* cuts = cutSceneManager.get()) {
        // The fly-by runs on the cut-scene manager, and this routine waits for its handle. Without
        // a manager the race view starts at once.
        const engine::RoutineHandle flyBy =
            cuts->StartCoroutine(cuts->PlayCutScene(std::move(ai), _carPlayer));
        co_await flyBy;
    }
    SetCameraState(CameraState::Default, true);
    if (hyperSpeedObj) hyperSpeedObj->SetActive(true);
    if (motionBlur) motionBlur->SetEnabled(true);
}

void CameraController::OnComplete() {
    // A repeated finish restarts the sequence, so two never compete for the camera state.
    if (finish_.IsRunning()) StopCoroutine(finish_);
    finish_ = StartCoroutine(FinishSequence());
}

engine::Routine CameraController::FinishSequence() {
    SetCameraState(CameraState::Complete, true);
    if (CutSceneManager* cuts = cutSceneManager.get()) {
        const engine::RoutineHandle shot = cuts->StartCoroutine(cuts->PlayCompleteCam());
        co_await shot;
    }
    SetCameraState(CameraState::Ending_1, true);
}

void CameraController::SetCameraState(CameraState _state, bool saveState) {
    engine::RigAnimator* rig = animator.get();
    // Without an animator the state is not recorded either.
    if (!rig) return;
    // A replay passes false, so _currentState still names the view to return to. If OnDead arrives
    // during it, Dead is saved and the replay's end plays Dead again.
    if (saveState) _currentState = _state;
    rig->Play(CameraStateName(_state));
}

void CameraController::OnDead() {
    SetCameraState(CameraState::Dead, true);
}

void CameraController::_OnResetCamera() {
    SetCameraState(CameraState::Default, true);
}

void CameraController::OnDestroyBot(const Vector3& _botPos, std::function<void()> onComplete) {
    // One replay at a time: a second wreck during one neither slows time again nor stretches
    // it; its completion runs at once.
    if (slowMotion_.active()) {
        if (onComplete) onComplete();
        return;
    }
    if (engine::Transform* bot = fakeBotTransform.get()) {
        const Tressik* bike = player.get();
        const engine::Transform* heading = bike ? bike->bikeReferences.Rotator.get() : nullptr;
        bot->SetPositionAndRotation(_botPos + Vector3::up(),
                                    heading ? heading->rotation() : bot->rotation());
    }
    SetCameraState(CameraState::DestroyBot, false);
    slowMotion_.Begin(_fixedTimeCale);
    replay_ = StartCoroutine(EndReplayLater(std::move(onComplete)));
}

engine::Routine CameraController::EndReplayLater(std::function<void()> onComplete) {
    co_await engine::WaitForSeconds(destroyBotTimeAnim);
    // Slow motion ends before onComplete runs, so the callback does not start in slowed time.
    slowMotion_.End();
    if (onComplete) onComplete();
    // The kept state comes back unless the race has ended, whose own shots are already
    // playing. A pause is not an end: the race camera must be there when play resumes.
    const GameController* race = gameController.get();
    if (!race || !race->isComplete) SetCameraState(_currentState, false);
}

// Stopping the routine also drops its onComplete. End has to be called here, because the stopped
// routine never reaches its own call.
void CameraController::EndReplay() {
    if (replay_.IsRunning()) StopCoroutine(replay_);
    slowMotion_.End();
}

void CameraController::UpdateCamEffect(float _vel, float _leanValue) {
    if (engine::MotionBlur* blur = motionBlur.get()) blur->amount = camBlurValue.Evaluate(_vel);
    if (CameraBlurNitro* view = cameraBlurNitro.get()) view->UpdateCamEffect(_vel, _leanValue);
}

void CameraController::StartNitroEffect() {
    // This checks the kept state, which stays Default during a wreck replay begun in the race
    // view, so nitro can still start then but not in the cut-scene, dead or finish states.
    if (cameraBlurNitro && _currentState == CameraState::Default)
        cameraBlurNitro->StartNitroEffect();
}

void CameraController::StopNitroEffect() {
    // There is no state check here: nitro begun in Default must also end after the camera has
    // moved on, for example to Dead.
    if (cameraBlurNitro) cameraBlurNitro->StopNitroEffect();
}

void CameraController::ShakeCamera(const Vector3& direction, float duration, int numberOfShake) {
    if (cameraShake) cameraShake->ShakeCamera(direction, duration, numberOfShake);
}

void CameraController::OnDisable() {
    if (finish_.IsRunning()) StopCoroutine(finish_);
    // Leaving the scene mid-replay must not leave the game in slow motion.
    EndReplay();
}

void CameraController::OnDestroy() {
    EndReplay();
}
