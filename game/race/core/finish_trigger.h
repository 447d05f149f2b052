#pragma once

#include <vector>

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The finish line's trigger: records finishes and ends a normal race at the player's.
class FinishTrigger : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> completeFx;
    engine::WeakRef<engine::GameObject> conpleteFlag;

    void OnStart(bool _active);
    void OnTriggerEnter(engine::Collider& other) override;
};

// Celebration effects the player sets off once at the finish; they hide 3 s later.
class FinishFXTrigger : public engine::Component {
public:
    static constexpr float kHideSeconds = 3.0f;

    std::vector<engine::WeakRef<engine::ParticleSystem>> particleSystem;
    bool isActive = false;

    void Start() override { isActive = false; }
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine HideLater();
    engine::RoutineHandle hide_;
};
