#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

class CarPropManager;
class RagdollMover;
class Tressik;
namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

// Watches the bike's contacts: a hard knock is a crash, the player running into an opponent
// above 30 wrecks it, slower is a push. On a crash the live bike and rider give way to a
// loose bike and a limp rider; when the racer is put back, the player's rider gets up, walks
// to the bike and jumps on (an opponent's is back at once).
class RagdollActivator : public engine::Component {
public:
    engine::WeakRef<Tressik> bikeController;
    engine::Template bikeRagdollPrefab;
    engine::Template characterRagdollPrefab;
    engine::WeakRef<engine::Animator> characterAnimator;
    float impactThreshold = 10.0f;
    bool IgnoreBottomCollision = true;
    engine::Event<> onRagdollActivated;
    bool isRagdollActivated = false;
    engine::WeakRef<CarPropManager> carPropManager;
    // The live bike and rider; hidden by their renderers, so the rider's pose keeps running.
    engine::WeakRef<engine::GameObject> visualObj;
    engine::WeakRef<engine::Transform> jumpLeft, jumpRight;
    engine::Vector3 refCharacterPos;
    engine::Quaternion refCharacterRot = engine::Quaternion::identity();
    int activations = 0;  // ragdolls actually spawned

    engine::GameObject* characterRagdollInstance() const { return characterRagdollInstance_.get(); }
    engine::GameObject* bikeRagdollInstance() const { return bikeRagdollInstance_.get(); }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // A second call while one is active does nothing.
    void ActivateRagdoll();
    void ForceActivateRagdoll() { ActivateRagdoll(); }
    void ResetBike();
    void ReEnableBike();

private:
    void OnComplete();
    void SetVisualShown(bool shown);
    engine::Routine ShowVisualAfterFrame();

    engine::WeakRef<engine::Rigidbody> bikeRigidbody_;
    engine::WeakRef<engine::CapsuleCollider> bikeCollider_;
    engine::WeakRef<engine::GameObject> bikeRagdollInstance_;
    engine::WeakRef<engine::GameObject> characterRagdollInstance_;
    engine::WeakRef<RagdollMover> ragdollMover_;
    std::vector<engine::WeakRef<engine::MeshRenderer>> hidden_;
    engine::Vector3 forDir_;
    // The bike's velocity as it hit, before the contact took it; for the crash just judged.
    engine::Vector3 impactVelocity_;
    bool impactVelocityKept_ = false;
};
