#pragma once

#include "game/bike/effects/conditional_particles.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class PRL_Support;
class Tressik;
namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// The start-engine show: the start-up clip, a turning rear wheel and the wheel particles,
// played on each racer in the pre-race fly-by and on the bike shown in the garage. Outside
// the show the wheel particles follow wheelies, burnouts and braking.
class CarFakeAnimation : public engine::Component {
public:
    engine::WeakRef<PRL_Support> pRL_Support;
    engine::WeakRef<engine::Rigidbody> m_Rigidbody;
    engine::WeakRef<engine::Transform> backWheel;
    Ferrowin::ConditionalParticles wheelParticle;
    float rotateSpeed = 6.0f;  // degrees per second
    float timeMax = 2.0f;
    engine::WeakRef<Tressik> m_controller;
    float timeCount = -1.0f;
    bool isStart = false;
    bool disablePhysic = false;

    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    void PlayStartEngine(bool _disablePhysic);
};
