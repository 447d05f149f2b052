#include "game/race/core/ragdoll_activator.h"

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/drivers/kart_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

void RagdollActivator::Start() {
    if (!bikeController) bikeController = GetComponent<Tressik>();
    if (!carPropManager) carPropManager = GetComponent<CarPropManager>();
}

void RagdollActivator::FixedUpdate() {
    if (!isRagdollActivated) return;
    refCharacterPos = transform().position();
    refCharacterRot = transform().rotation();
}

void RagdollActivator::ActivateRagdoll() {
    if (isRagdollActivated) return;
    isRagdollActivated = true;
    ++activations;
    refCharacterPos = transform().position();
    refCharacterRot = transform().rotation();
}

void RagdollActivator::ResetBike() {
    if (isRagdollActivated) ReEnableBike();
}

void RagdollActivator::ReEnableBike() {
    if (!isRagdollActivated) return;
    OnComplete();
}

void RagdollActivator::OnComplete() {
    isRagdollActivated = false;
    Tressik* bike = bikeController.get();
    CarPropManager* hub = carPropManager.get();
    if (bike) {
        bike->CanAccelerate = true;
        if (engine::Rigidbody* body = bike->bikeReferences.BikeRb.get()) {
            body->SetVelocity(engine::Vector3::zero());
            body->SetAngularVelocity(engine::Vector3::zero());
        }
    }
    if (!hub) return;
    if (hub->isAI) {
        if (bike) bike->SetEnabled(true);
        if (hub->m_input) hub->m_input->SetEnabled(true);
        if (engine::Rigidbody* body = hub->m_rigidbody.get()) body->SetIsKinematic(false);
        return;
    }
    if (hub->m_input) hub->m_input->SetTimeAutoGas(3.0f);
    if (GameController* race = GameController::Instance()) race->_OnResetCamera();
}
