#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class GameController;
class RagdollActivator;
class Tressik;
namespace engine {
class GameObject;
}

// The player's crash state and the link from a crash or a touch of an opponent to the race.
class HealthManager : public engine::Component {
public:
    bool _isDead = false;
    engine::WeakRef<GameController> _gameController;
    engine::WeakRef<Tressik> controller;
    engine::WeakRef<RagdollActivator> ragdollActivator;

    void InitGame(GameController* gameController, Tressik* _controller);
    // Once until the next reset. A crash the race refuses (it is not on) leaves the state
    // clear and gets the rider back on his bike, so he cannot stay down.
    void Dead(const engine::Vector3& forDir, const engine::Vector3& pos);
    void ResetState();
    void OnCollisionWithAI(const engine::Vector3& forDir, engine::GameObject& collision);
    void DestroyBot(const engine::Vector3& forDir, const engine::Vector3& _bot);
};
