/*
 * Reacts to finished tutorial actions with a toast and a report to the UI, and shows the health
 * warning. Toast, camera and UI are each optional and skipped when absent.
 */
#include "game/frontend/kit/ui_toast.h"
#include "game/race/core/game_controller.h"

namespace {

void Praise(const char* message) {
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(message, true, ToastType::MuteSound, 0.5f, false, true);
}

}  // namespace

void GameController::TutorialUseNitro() {
    Praise("Nice!");
    // Starts the boost with the same calls NitroStep makes, but without asking NitroGauge first.
    SetIsBoosting(true);
    if (RaceCamera* camera = cameraController.get()) {
        camera->SetNitroEffect(true);
    }
    if (uiGameplay) uiGameplay->TutorialActionDone();
}

void GameController::TutorialTouchDrive() {
    Praise("Awesome!");
    if (uiGameplay) uiGameplay->TutorialActionDone();
}

void GameController::HealthWarning(const engine::Vector3& forDir) {
    if (uiGameplay) uiGameplay->HealthWarning();
    CamVibrate(forDir, 100, 0.0f, true);
}
