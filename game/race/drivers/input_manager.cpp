/*
 * Samples the named axes and buttons and the on-screen controls once per frame into static fields
 * that CarInput reads. Named controls and on-screen ones stay in separate fields, and the reader
 * combines them. A snapshot of the last reading lets Update skip the lookups while nothing has
 * changed. On-screen values wait in MobileInputTarget until Update merges them.
 */
#include "game/race/drivers/input_manager.h"

#include <bit>
#include <cstdint>

#include "platform/input/input.h"
#include "platform/input/input_system.h"

using engine::Input;

namespace Ferrowin {

void InputManager::ClearGlobalState() {
    accelInput = brakeInput = steerInput = 0.0f;
    driftButton = boostButton = boostButtonDown = itemButtonDown = false;
    camRotInput = engine::Vector2::zero();
    lookBackButton = false;
    MobileInput = MobileInputStruct{};
}

namespace {

// Compares bits, not values: a NaN equals itself, so it does not force a new reading every frame,
// while 0.0 and -0.0 count as different.
bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

InputManager::StandardInput InputManager::Globals() {
    return {accelInput,      brakeInput,     steerInput,  driftButton,   boostButton,
            boostButtonDown, itemButtonDown, camRotInput, lookBackButton};
}

std::array<const std::string*, 9> InputManager::Names() const {
    return {&accelAxisName,   &brakeAxisName,   &steerAxisName,
            &driftButtonName, &boostButtonName, &itemButtonName,
            &cameraXAxisName, &cameraYAxisName, &lookBackButtonName};
}

bool InputManager::StandardInputKept() const {
    const engine::InputSystem* system = engine::InputSystem::Current();
    // Without an input system nothing counts as kept, so every Update reads again.
    if (!system || system != readFrom_ || system->readings() != readingsSeen_) return false;
    const auto names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (*names[i] != namesRead_[i]) return false;
    // The fields are static, so ClearGlobalState or another InputManager may have changed them. A
    // mismatch with this component's last write forces a new reading.
    const StandardInput now = Globals();
    const StandardInput& was = written_;
    return SameBits(now.accel, was.accel) && SameBits(now.brake, was.brake) &&
           SameBits(now.steer, was.steer) && now.drift == was.drift && now.boost == was.boost &&
           now.boostDown == was.boostDown && now.itemDown == was.itemDown &&
           SameBits(now.cameraRotation.x, was.cameraRotation.x) &&
           SameBits(now.cameraRotation.y, was.cameraRotation.y) && now.lookBack == was.lookBack;
}

void InputManager::ReadStandardInput() {
    accelInput = Input::GetAxis(accelAxisName);
    brakeInput = Input::GetAxis(brakeAxisName);
    steerInput = Input::GetAxis(steerAxisName);
    driftButton = Input::GetButton(driftButtonName);
    boostButton = Input::GetButton(boostButtonName);
    boostButtonDown = Input::GetButtonDown(boostButtonName);
    itemButtonDown = Input::GetButtonDown(itemButtonName);
    camRotInput = {Input::GetAxis(cameraXAxisName), Input::GetAxis(cameraYAxisName)};
    lookBackButton = Input::GetButton(lookBackButtonName);
    const engine::InputSystem* system = engine::InputSystem::Current();
    // The pointer is only compared later, never dereferenced.
    readFrom_ = system;
    readingsSeen_ = system ? system->readings() : 0;
    const auto names = Names();
    for (size_t i = 0; i < names.size(); ++i) namesRead_[i] = *names[i];
    // Taken last, once all the fields are written; an earlier snapshot would not match and every
    // frame would read again.
    written_ = Globals();
}

void InputManager::Update() {
    // Most frames nothing was pressed or moved: the ten lookups by name would say the same.
    if (enableStandardInput && !StandardInputKept()) ReadStandardInput();
    // Switching either flag off only stops its updates; the static fields keep their last values.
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
    // Update copies the pending press into MobileInput, so it has to stay set across a frame;
    // lowering it at once would lose it.
    co_await engine::NextFrame();
    MobileInputTarget.itemButtonDown = false;
}

void InputManager::ClearCached() {
    MobileInputTarget.accelInput = 0.0f;
    MobileInputTarget.brakeInput = 0.0f;
    MobileInputTarget.steerInput = 0.0f;
    MobileInputTarget.driftButton = false;
    MobileInputTarget.boostButton = false;
}

}  // namespace Ferrowin
