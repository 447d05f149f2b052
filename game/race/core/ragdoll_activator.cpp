/*
 * Judges a racer's contacts and swaps the live bike for ragdolls and back. OnCollisionEnter sorts
 * a contact into crash, ram or push; the first two lead to ActivateRagdoll, on this racer or the
 * one it rammed, which spawns the loose bike and rider and hides the live renderers. ResetBike
 * starts the way back through ReEnableBike, and OnComplete ends it, at once for an opponent or
 * from the mover's callback for the player. The shared state is isRagdollActivated: raised on
 * activation, cleared in OnComplete, and checked before a crash, a reset or the reveal goes ahead.
 */
#include "game/race/core/ragdoll_activator.h"

#include "game/bike/car_gara_manager.h"
#include "game/bike/ragdoll_mover.h"
#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/change_material.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/health_manager.h"
#include "game/race/drivers/kart_input.h"
#include "game/race/rules/crash_contact_rules.h"
#include "platform/animation/animator.h"
#include "platform/loop/routine.h"
#include "platform/loop/runtime.h"
#include "platform/physics/collision.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Vector3;

void RagdollActivator::Start() {
    bikeRigidbody_ = GetComponent<engine::Rigidbody>();
    // References wired by the builder are kept; the lookup fills only those left unset.
    if (!bikeController) bikeController = GetComponent<Tressik>();
    if (!carPropManager) carPropManager = GetComponent<CarPropManager>();
    if (Tressik* bike = bikeController.get()) bikeCollider_ = bike->bikeReferences.collider;
}

void RagdollActivator::FixedUpdate() {
    if (!isRagdollActivated) return;
    // Publishes the thrown rider's pose on each physics step; after the ragdoll ends, the last
    // values stay in place.
    if (const engine::GameObject* rider = characterRagdollInstance_.get()) {
        refCharacterPos = rider->transform().position();
        refCharacterRot = rider->transform().rotation();
    }
}

void RagdollActivator::OnCollisionEnter(const engine::Collision& collision) {
    Tressik* bike = bikeController.get();
    CarPropManager* hub = carPropManager.get();
    // Contacts are ignored while the ragdoll is out, so one wreck is not judged as a second crash.
    if (isRagdollActivated || !bike || !hub || collision.contacts.empty()) return;
    const Vector3 point = collision.contacts.front().point;
    engine::GameObject* other = collision.gameObject;
    const bool opponent = other && other->CompareTag("AICar");
    switch (CrashContactRules::Kind(hub->isAI, opponent, bike->velMag)) {
        case RacerContactKind::CrashTest: {
            forDir_ = Vector3::Normalize(point - transform().position());
            const engine::Transform* lean = bike->bikeReferences.LeanTransform.get();
            const engine::CapsuleCollider* shape = bikeCollider_.get();
            // Contact and collider centre are both measured along the bike's own lean axis, so
            // their order does not change with how far the bike leans. World up stands in when
            // there is no lean transform.
            const Vector3 up = lean ? lean->up() : Vector3::up();
            const float centre =
                Vector3::Dot(shape ? shape->bounds().center : transform().position(), up);
            const engine::Rigidbody* body = bikeRigidbody_.get();
            if (!CrashContactRules::IsCrash(collision.impulse.magnitude(),
                                            body ? body->mass() : 1.0f, impactThreshold,
                                            IgnoreBottomCollision, Vector3::Dot(point, up), centre))
                return;
            // Impulse divided by mass is the velocity change the contact caused, so subtracting it
            // recovers the velocity before the hit. With mass 200, velocity 5 and impulse -3000
            // along the road, that is 5 + 15 = 20. A mass of zero is left out, as it cannot be
            // divided by.
            if (body && body->mass() > 0.0f) {
                impactVelocity_ = body->velocity() - collision.impulse / body->mass();
                impactVelocityKept_ = true;
            }
            hub->OnDead(forDir_ * bike->velMag, point);
            ActivateRagdoll();
            // Dropped at once, so a later activation without a judged crash takes the body's
            // current velocity and not this old one.
            impactVelocityKept_ = false;
            return;
        }
        case RacerContactKind::Ram: {
            CarPropManager* rammed = other->GetComponentInParent<CarPropManager>();
            if (!rammed) return;
            const Vector3 d =
                Vector3::Normalize(other->transform().position() - transform().position());
            // The direction runs from this bike to the rammed one, so the wreck is thrown onward;
            // DestroyBot below gets it reversed, pointing back at the rammer.
            rammed->OnDead(d * bike->velMag, point);
            if (rammed->ragdollActivator) rammed->ragdollActivator->ActivateRagdoll();
            if (hub->m_healthManager)
                hub->m_healthManager->DestroyBot(-d, rammed->transform().position());
            return;
        }
        case RacerContactKind::SoftPush: {
            const Vector3 d =
                Vector3::Normalize(other->transform().position() - transform().position());
            hub->OnCollisionWithAI(CrashContactRules::SoftPush(d, bike->velMag), *other);
            return;
        }
    }
}

void RagdollActivator::ActivateRagdoll() {
    if (isRagdollActivated) return;
    // Raised before anything is spawned, so a nested call returns at the guard instead of spawning
    // a second pair.
    isRagdollActivated = true;
    ++activations;
    Tressik* bike = bikeController.get();
    const engine::Transform* lean = bike ? bike->bikeReferences.LeanTransform.get() : nullptr;
    const engine::Transform& at = lean ? *lean : transform();
    // Start fills bikeRigidbody_; the lookup covers an activation that comes before it.
    const engine::Rigidbody* body =
        bikeRigidbody_ ? bikeRigidbody_.get() : GetComponent<engine::Rigidbody>();
    // After a judged crash the body has already lost speed to the contact, so the velocity from
    // before the hit is preferred. A rammed or forced racer has none kept and uses its current
    // one.
    const Vector3 velocity =
        impactVelocityKept_ ? impactVelocity_ : (body ? body->velocity() : Vector3::zero());
    const Vector3 spin = body ? body->angularVelocity() : Vector3::zero();

    if (bikeRagdollPrefab)
        bikeRagdollInstance_ =
            &engine::Instantiate(bikeRagdollPrefab, at.position(), at.rotation());
    if (characterRagdollPrefab)
        characterRagdollInstance_ =
            &engine::Instantiate(characterRagdollPrefab, at.position(), at.rotation());
    engine::GameObject* looseBike = bikeRagdollInstance_.get();
    engine::GameObject* rider = characterRagdollInstance_.get();

    // The ragdolls wear the racer's colours.
    if (const auto* dressing = GetComponent<CarGaraManager>()) {
        if (looseBike) {
            if (auto* paint = looseBike->GetComponent<ChangeMaterial>())
                paint->_ChangeMaterial(dressing->bodyRendererRace.sharedMaterial());
            // Its rims carry their own, for the wheels the racer rides on.
            const engine::MeshRenderer* rim =
                dressing->listWheelsRace.empty() ? nullptr : dressing->listWheelsRace.front().get();
            // The search also returns the loose bike's own ChangeMaterial, painted with the body
            // colour above, so that one is skipped.
            for (ChangeMaterial* wheels : looseBike->GetComponentsInChildren<ChangeMaterial>(true))
                if (rim && &wheels->gameObject() != looseBike)
                    wheels->_ChangeMaterial(rim->sharedMaterial());
        }
        if (rider)
            if (auto* paint = rider->GetComponent<ChangeMaterial>())
                paint->_ChangeMaterial(dressing->clothes.sharedMaterial());
    }
    // The rider starts in the pose he had on the bike.
    const engine::Animator* live = characterAnimator.get();
    const engine::Animator* thrown = rider ? rider->GetComponent<engine::Animator>() : nullptr;
    if (live && thrown) {
        // Bones are matched by humanoid id, so the two skeletons need not share a hierarchy. Only
        // rotations are copied, and a bone missing on either side is passed over.
        for (int i = 0; i < engine::kHumanBoneCount; ++i) {
            const auto id = static_cast<engine::HumanBodyBones>(i);
            const engine::Transform* from = live->GetBoneTransform(id);
            engine::Transform* to = thrown->GetBoneTransform(id);
            if (from && to) to->SetRotation(from->rotation());
        }
    }
    for (engine::GameObject* made : {looseBike, rider}) {
        if (!made) continue;
        // Each part gets the same velocity and spin, so the ragdoll sets off as one piece without
        // its joints pulling it back.
        for (engine::Rigidbody* part : made->GetComponentsInChildren<engine::Rigidbody>(true)) {
            part->SetVelocity(velocity);
            part->SetAngularVelocity(spin);
        }
    }
    if (rider) {
        ragdollMover_ = rider->GetComponent<RagdollMover>();
        if (RagdollMover* mover = ragdollMover_.get()) {
            // On real time, so a slowed replay does not delay the fall; gone with the mover.
            engine::WeakRef<RagdollMover> target = mover;
            engine::Runtime::Current().delayedCalls().After(
                0.25f,
                [target, velocity] {
                    if (RagdollMover* alive = target.get()) alive->OnDead(velocity);
                },
                {.unscaled = true, .owner = mover});
        }
    }
    SetVisualShown(false);
    // Listeners run last, when the instances exist and the live visuals are hidden.
    onRagdollActivated.Invoke();
}

void RagdollActivator::ResetBike() {
    if (isRagdollActivated) ReEnableBike();
}

void RagdollActivator::ReEnableBike() {
    if (!isRagdollActivated) return;
    Tressik* bike = bikeController.get();
    const engine::Transform* rotator = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    const engine::Transform* lean = bike ? bike->bikeReferences.LeanTransform.get() : nullptr;
    if (engine::GameObject* looseBike = bikeRagdollInstance_.get()) {
        // Made kinematic first, so physics does not carry it off the pose set next.
        if (auto* body = looseBike->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        // Its frame stands on the road like the live bike's leaning frame.
        looseBike->transform().SetPositionAndRotation(
            lean ? lean->position() : transform().position(),
            rotator ? rotator->rotation() : transform().rotation());
    }
    CarPropManager* hub = carPropManager.get();
    RagdollMover* mover = ragdollMover_.get();
    const engine::GameObject* rider = characterRagdollInstance_.get();
    // Without a mover or a rider there is nobody to walk back, so the player's swap then ends at
    // once, as an opponent's does.
    if ((hub && hub->isAI) || !mover || !rider) {
        OnComplete();
        return;
    }
    const Vector3 d =
        Vector3::Normalize(rider->transform().position() -
                           (hub ? hub->transform().position() : transform().position()));
    // A negative dot with the right axis means the rider lies to the left: right (1, 0, 0) and d
    // (-0.6, 0, 0.8) give -0.6, which picks jumpLeft.
    const bool left = Vector3::Dot(d, rotator ? rotator->right() : transform().right()) < 0.0f;
    mover->SetTarget(left, left ? jumpLeft.get() : jumpRight.get(), [this] { OnComplete(); });
}

void RagdollActivator::OnComplete() {
    if (!isRagdollActivated) return;
    isRagdollActivated = false;
    if (engine::GameObject* made = bikeRagdollInstance_.get()) engine::Object::Destroy(made);
    if (engine::GameObject* made = characterRagdollInstance_.get()) engine::Object::Destroy(made);
    // Cleared by hand, so the accessors return null from here on, whenever the destruction itself
    // takes place.
    bikeRagdollInstance_.reset();
    characterRagdollInstance_.reset();
    ragdollMover_.reset();
    Tressik* bike = bikeController.get();
    CarPropManager* hub = carPropManager.get();
    if (bike) {
        // The racer restarts from a standstill with its lean undone, carrying nothing over from
        // the crash.
        bike->CanAccelerate = true;
        if (engine::Transform* lean = bike->bikeReferences.LeanTransform.get())
            lean->SetLocalRotation(engine::Quaternion::identity());
        if (engine::Rigidbody* body = bike->bikeReferences.BikeRb.get()) {
            body->SetVelocity(Vector3::zero());
            body->SetAngularVelocity(Vector3::zero());
        }
    }
    StartCoroutine(ShowVisualAfterFrame());
    if (!hub) return;
    // An opponent has its bike, driver and body switched back on here and is done; the player
    // instead gets an auto-gas time of 3 and a camera reset.
    if (hub->isAI) {
        if (bike) bike->SetEnabled(true);
        if (hub->m_input) hub->m_input->SetEnabled(true);
        if (engine::Rigidbody* body = hub->m_rigidbody.get()) body->SetIsKinematic(false);
        return;
    }
    if (hub->m_input) hub->m_input->SetTimeAutoGas(3.0f);
    if (GameController* race = GameController::Instance()) race->_OnResetCamera();
}

engine::Routine RagdollActivator::ShowVisualAfterFrame() {
    co_await engine::WaitForEndOfFrame();
    if (!isRagdollActivated) SetVisualShown(true);
}

void RagdollActivator::SetVisualShown(bool shown) {
    if (!shown) {
        hidden_.clear();
        const engine::GameObject* visual = visualObj.get();
        if (!visual) return;
        for (engine::MeshRenderer* renderer :
             visual->GetComponentsInChildren<engine::MeshRenderer>()) {
            // Only renderers that were on are remembered, so one that was already off stays off
            // when the rest are shown again.
            if (!renderer->enabled()) continue;
            renderer->SetEnabled(false);
            hidden_.emplace_back(renderer);
        }
        return;
    }
    for (const auto& renderer : hidden_)
        if (engine::MeshRenderer* r = renderer.get()) r->SetEnabled(true);
    hidden_.clear();
}
