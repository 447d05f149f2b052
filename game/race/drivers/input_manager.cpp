/*
 * Samples the controls once per frame into static fields. Axes and buttons go straight to their
 * own statics, while on-screen values wait in MobileInputTarget until Update merges them into
 * MobileInput; the two stay separate, and the player's driver adds them together.
 */
#include "game/race/drivers/input_manager.h"

#include "platform/input/input.h"

using engine::Input;

namespace Ferrowin {

// Resets the statics only. On-screen values still pending in an instance are merged in again by
// its next Update.
void InputManager::ClearGlobalState() {
    accelInput = brakeInput = steerInput = 0.0f;
    driftButton = boostButton = boostButtonDown = itemButtonDown = false;
    camRotInput = engine::Vector2::zero();
    lookBackButton = false;
    MobileInput = MobileInputStruct{};
}

void InputManager::Update() {
    // When this is switched off the statics keep their last values.
    if (enableStandardInput) {
        accelInput = Input::GetAxis(accelAxisName);
        brakeInput = Input::GetAxis(brakeAxisName);
        steerInput = Input::GetAxis(steerAxisName);
        driftButton = Input::GetButton(driftButtonName);
        boostButton = Input::GetButton(boostButtonName);
        boostButtonDown = Input::GetButtonDown(boostButtonName);
        itemButtonDown = Input::GetButtonDown(itemButtonName);
        camRotInput = {Input::GetAxis(cameraXAxisName), Input::GetAxis(cameraYAxisName)};
        lookBackButton = Input::GetButton(lookBackButtonName);
    }
    if (enableMobileInput) {
        const MobileInputTuning tuning{mobileAutoAccel, mobileSteerAccel, mobileDriftAccel,
                                       mobileBoostAccel, mobileDriftHoldSteer};
        MobileInput = MobileInputMerge::Merge(MobileInputTarget, tuning, lastMobileSteer);
    }
}

void InputManager::PressItemMobile() {
    StartCoroutine(PressItemSequence());
}

engine::Routine InputManager::PressItemSequence() {
    MobileInputTarget.itemButtonDown = true;
    co_await engine::NextFrame();
    MobileInputTarget.itemButtonDown = false;
}

// Touches the pending values only, so MobileInput keeps its old ones until the next merge.
void InputManager::ClearCached() {
    MobileInputTarget.accelInput = 0.0f;
    MobileInputTarget.brakeInput = 0.0f;
    MobileInputTarget.steerInput = 0.0f;
    MobileInputTarget.driftButton = false;
    MobileInputTarget.boostButton = false;
}

}  // namespace Ferrowin
