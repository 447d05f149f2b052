/*
 * Moves the rider of the displayed bike between a seated and a standing position. Follow finds the
 * rider and works out both positions, SetBikerBool picks one, and FixedUpdate applies it on each
 * physics step.
 */
#include "game/frontend/screens/garage/biker_garage_controller.h"

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace {

// Depth-first search, at any depth, for the first child named exactly "Rider"; the parent itself
// is not tested.
engine::Transform* FindRider(engine::Transform& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child) continue;
        if (child->gameObject().name() == "Rider") return child;
        if (engine::Transform* found = FindRider(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void BikerGarageController::Awake() {
    instance = this;
    CarGaraManager::garageRider = this;
    isChangeState = false;
}

void BikerGarageController::Start() {
    isStanding = false;
    isChangeState = false;
}

void BikerGarageController::OnDestroy() {
    // Each pointer is cleared only if it still names this object, so a controller that has since
    // taken over stays registered.
    if (instance == this) instance = nullptr;
    if (CarGaraManager::garageRider == this) CarGaraManager::garageRider = nullptr;
}

void BikerGarageController::Follow(engine::GameObject& model) {
    bikerModel = FindRider(model.transform());
    if (!bikerModel) return;
    // The rider's current position is taken as the seated one, so the model must arrive with him
    // seated.
    SittingPosition = bikerModel->localPosition();
    StandingPosition = SittingPosition + standingOffset;
    isChangeState = false;
}

void BikerGarageController::SetBikerBool(bool standing) {
    isStanding = standing;
    isChangeState = false;
}

void BikerGarageController::FixedUpdate() {
    if (!bikerModel) return;
    bikerModel->SetLocalPosition(isStanding ? StandingPosition : SittingPosition);
    isChangeState = true;
}
