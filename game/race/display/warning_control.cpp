/*
 * Keeps the turn arrow and the wrong-way picture from flickering or showing together. Update
 * counts how long each has been up, and the hide methods refuse until kMinimumShown has passed.
 */
#include "game/race/display/warning_control.h"

#include "platform/loop/time.h"
#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void WarningControl::OnEnable() {
    SetShown(directionGroup.get(), false);
    SetShown(warningWayImage.get(), false);
    isShowDirection = false;
}

void WarningControl::Update() {
    if (isShowDirection) timeCountShowDirection += engine::Time::deltaTime();
    if (isShowWrongWay) timeCountShowWrongWay += engine::Time::deltaTime();
}

void WarningControl::ShowDirection(bool isLeft) {
    // An arrow already up keeps its side, even if the other side is asked for.
    if (isShowWrongWay || isShowDirection) return;
    isShowDirection = true;
    timeCountShowDirection = 0.0f;
    if (engine::Transform* arrow = directionImage.get())
        arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, isLeft ? 180.0f : 0.0f, 0.0f));
    SetShown(directionGroup.get(), true);
}

// A refused request is not remembered: a call after 0.3 s does nothing, and the arrow stays until
// a call at 0.5 s or later.
void WarningControl::HideDirection() {
    if (!isShowDirection || timeCountShowDirection < kMinimumShown) return;
    isShowDirection = false;
    SetShown(directionGroup.get(), false);
}

void WarningControl::WarningWrongWay() {
    if (isShowWrongWay) return;
    isShowWrongWay = true;
    timeCountShowWrongWay = 0.0f;
    // Takes the arrow down at once, ignoring its minimum time.
    if (isShowDirection) {
        isShowDirection = false;
        SetShown(directionGroup.get(), false);
    }
    SetShown(warningWayImage.get(), true);
}

void WarningControl::HideWarningWrongWay() {
    if (!isShowWrongWay || timeCountShowWrongWay < kMinimumShown) return;
    isShowWrongWay = false;
    SetShown(warningWayImage.get(), false);
}
