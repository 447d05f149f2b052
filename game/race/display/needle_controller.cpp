/*
 * Turns a bar's fill into a needle angle every frame by linear interpolation: with the default
 * angles, half a bar gives 40 - 102.5 = -62.5 degrees.
 */
#include "game/race/display/needle_controller.h"

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

void NeedleController::Awake() {
    bar_ = GetComponent<engine::Image>();
}

void NeedleController::Update() {
    if (!needleTransform || !bar_) return;
    const float f = engine::Mathf::Clamp01(bar_->fillAmount());
    needleTransform->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, minAngle + f * (maxAngle - minAngle)));
}
