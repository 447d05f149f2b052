#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class AICollisionDetect;
class CarAudio;
class CarFakeAnimation;
class HealthManager;
class RagdollActivator;
class RigidbodyPause;
class Tressik;
class UIFakePlayer;
namespace Ferrowin {
class KartAudio;
class KartEffects;
class KartInput;
}  // namespace Ferrowin
namespace engine {
class Animator;
class GameObject;
class Rigidbody;
}  // namespace engine

// The hub of one racer: finds the racer's parts once and forwards the race's calls to them
// (start, night light, nitro push, crash and recovery).
class CarPropManager : public engine::Component {
public:
    static constexpr float kBoostCeiling = 1.2f;  // pushes stop at this share of top speed

    bool isAI = false;
    engine::WeakRef<AICollisionDetect> collisionDetect;
    engine::WeakRef<RagdollActivator> ragdollActivator;
    engine::WeakRef<Tressik> m_controller;
    engine::WeakRef<Ferrowin::KartInput> m_input;
    engine::WeakRef<engine::Rigidbody> m_rigidbody;
    engine::WeakRef<CarAudio> m_audio;
    engine::WeakRef<Ferrowin::KartEffects> m_effects;
    engine::WeakRef<Ferrowin::KartAudio> kartAudio;
    engine::WeakRef<CarFakeAnimation> m_fakeAnim;
    engine::WeakRef<HealthManager> m_healthManager;
    engine::WeakRef<RigidbodyPause> rigidbodyPause;
    engine::WeakRef<UIFakePlayer> fakePlayer;
    engine::WeakRef<engine::GameObject> lightOnNight;
    engine::WeakRef<engine::Animator> animator;  // the rider's

    // Fills the empty references from the racer's own object (the tag from its children);
    // the input is the opponent's driver when `isAI`, else the player's.
    void LoadPop();
    void OnStartRace();
    void ActiveLight(bool isUse);
    // A forward push of `_force` × step as a velocity change, only below 1.2 × top speed.
    void AddForceBoost(float _force);
    // A hard crash reported by the racer's ragdoll; `forDir` is already scaled by speed.
    void OnDead(const engine::Vector3& forDir, const engine::Vector3& pos);
    void OnCollisionWithAI(const engine::Vector3& forDir, engine::GameObject& collision);
    void OnRespawn();
};
