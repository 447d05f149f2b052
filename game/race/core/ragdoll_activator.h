#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CarPropManager;
class Tressik;

// The racer's crash state as the hub and the race read it. This plain version has no
// ragdolls and no get-up: activating hides nothing and keeps the rider's point on the bike;
// restoring completes at once, with the player's 3 s of automatic throttle and the race
// resumed, as the rider would when back on the bike.
class RagdollActivator : public engine::Component {
public:
    engine::WeakRef<Tressik> bikeController;
    engine::WeakRef<CarPropManager> carPropManager;
    bool isRagdollActivated = false;
    engine::Vector3 refCharacterPos;
    engine::Quaternion refCharacterRot = engine::Quaternion::identity();
    int activations = 0;  // ragdolls actually spawned

    void Start() override;
    void FixedUpdate() override;
    // A second call while one is active does nothing.
    void ActivateRagdoll();
    void ForceActivateRagdoll() { ActivateRagdoll(); }
    void ResetBike();
    void ReEnableBike();

private:
    void OnComplete();
};
