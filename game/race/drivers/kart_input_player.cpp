/*
 * Copies the shared input state into the driver's target fields, from the standard or the
 * on-screen controls, and fires the item on a press.
 */
#include "game/race/drivers/kart_input_player.h"

#include "game/race/drivers/input_manager.h"

namespace Ferrowin {

void KartInputPlayer::FixedUpdate() {
    targetAccel = InputManager::accelInput;
    targetBrake = InputManager::brakeInput;
    targetSteer = InputManager::steerInput;
    drifting = InputManager::driftButton;
    boosting = InputManager::boostButton;
    if (InputManager::itemButtonDown) PressItem();
    // Last, so the base step works with the targets just read and not with the previous step's.
    KartInput::FixedUpdate();
}

void KartInputMobile::FixedUpdate() {
    const MobileInputStruct& mobile = InputManager::MobileInput;
    targetAccel = mobile.accelInput;
    targetBrake = mobile.brakeInput;
    targetSteer = mobile.steerInput;
    drifting = mobile.driftButton;
    boosting = mobile.boostButton;
    if (mobile.itemButtonDown) PressItem();
    KartInput::FixedUpdate();
}

}  // namespace Ferrowin
